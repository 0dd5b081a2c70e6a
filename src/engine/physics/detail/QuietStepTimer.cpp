// Box2D times every step and island for its profile, which the engine never reads. Each timing is a
// wall-clock read, and on virtual machines without a fast clock source those reads came to a tenth
// of a headless round. These definitions take the place of Box2D's own (the executable's symbols are
// found first, and CMake exports them): the profile reads zero and the clock is never touched.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
