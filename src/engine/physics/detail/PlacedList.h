#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Lists whose members keep their own place in them (the member `place`): adding appends, and
// removing moves the last member into the gap, so both take constant time.
template <class T>
void AddToList(std::vector<T*>& list, T& item, size_t T::*place) {
    item.*place = list.size();
    list.push_back(&item);
}

template <class T>
void RemoveFromList(std::vector<T*>& list, T& item, size_t T::*place) {
    T* last = list.back();
    list[item.*place] = last;
    last->*place = item.*place;
    list.pop_back();
}

}  // namespace engine
