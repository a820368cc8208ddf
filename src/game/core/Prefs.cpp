/*
 * Routes typed reads and writes to the plain or the secure store of the running services, as the
 * template argument says. Neither store is cached here: storeOf looks it up on each call, so a
 * getter and a setter of the same kind reach the same store.
 */
#include "core/Prefs.h"

#include "Services.h"
#include "core/Platform.h"

namespace tessaroon {

namespace {

Store& storeOf(Secrecy secrecy) {
    SavedData& saved = services().saved;
    return secrecy == Secrecy::Secure ? saved.secure : saved.plain;
}

}  // namespace

template <Secrecy secrecy>
bool Prefs<secrecy>::has(std::string_view key) {
    return storeOf(secrecy).has(key);
}

template <Secrecy secrecy>
int Prefs<secrecy>::getInt(std::string_view key) {
    return storeOf(secrecy).getInt(key);
}

template <Secrecy secrecy>
float Prefs<secrecy>::getFloat(std::string_view key) {
    return storeOf(secrecy).getFloat(key);
}

template <Secrecy secrecy>
std::string Prefs<secrecy>::getString(std::string_view key) {
    return storeOf(secrecy).getString(key);
}

template <Secrecy secrecy>
void Prefs<secrecy>::setInt(std::string_view key, int value) {
    storeOf(secrecy).set(key, value);
}

template <Secrecy secrecy>
void Prefs<secrecy>::setFloat(std::string_view key, float value) {
    storeOf(secrecy).set(key, value);
}

template <Secrecy secrecy>
void Prefs<secrecy>::setString(std::string_view key, std::string value) {
    storeOf(secrecy).set(key, std::move(value));
}

// The member templates are defined in this source file, so both kinds must be instantiated here
// for other sources to link against them.
template struct Prefs<Secrecy::Plain>;
template struct Prefs<Secrecy::Secure>;

}  // namespace tessaroon
