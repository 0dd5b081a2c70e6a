/*
 * Gives game code static access to the services owned by the current engine. Each call fetches the
 * engine's service set again and forwards to one member, so nothing is cached here and a service
 * replaced at start-up is used from the next call on. The pointers are followed unchecked, so a
 * replacement must not be null.
 */
#include "engine/core/Services.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
EngineServices& Current() {
    return Engine::Current().Services();
}
}  // namespace

SettingsStore& Settings::Store() {
    return *Current().settings;
}
int Settings::GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}
float Settings::GetFloat(std::string_view key, float fallback) {
    return Store().GetFloat(key, fallback);
}
std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void Settings::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void Settings::AddInt(std::string_view key, int amount) {
    // A read followed by a write: with 5 stored, an amount of -2 stores 3.
    SetInt(key, GetInt(key) + amount);
}
void Settings::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Settings::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Settings::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Settings::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Settings::DeleteAll() {
    Store().DeleteAll();
}
void Settings::Save() {
    Store().Commit();
}

// Every draw below comes from this one source, so all callers share its state.
RandomSource& Random::Source() {
    return *Current().random;
}
// The argument types pick the overload; mixing an int and a float in one call is ambiguous and
// does not compile.
int Random::Range(int a, int b) {
    return Source().Range(a, b);
}
float Random::Range(float a, float b) {
    return Source().Range(a, b);
}
float Random::Value() {
    return Source().Value();
}
glm::vec3 Random::InsideUnitSphere() {
    return Source().InsideUnitSphere();
}

DateTime Device::Now() {
    return Current().clock->Now();
}
SystemLanguage Device::Language() {
    return Current().language;
}
// The reference points into the engine's services and must not outlive them.
const std::filesystem::path& Device::DataFolder() {
    return Current().dataFolder;
}

bool Device::OpenUrl(const std::string& url) {
    return Current().urls->Open(url);
}

std::shared_ptr<HttpRequest> Device::Get(const std::string& url, HttpOptions options) {
    return Current().http->Get(url, options);
}

}  // namespace engine
