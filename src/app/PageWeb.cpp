#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

// What the page's hidden field takes from the phone's keyboard comes to the game as SDL's events,
// as a desktop's keyboard does.

extern "C" {

EMSCRIPTEN_KEEPALIVE void typeText(const char* text) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    // SDL's event has room for a few characters: longer text comes in several.
    constexpr std::size_t room = sizeof(event.text.text) - 1;
    for (std::size_t length = std::strlen(text); length > 0;) {
        std::size_t part = std::min(length, room);
        while (part < length && (static_cast<unsigned char>(text[part]) & 0xC0U) == 0x80U) --part;
        std::memset(event.text.text, 0, sizeof(event.text.text));
        std::memcpy(event.text.text, text, part);
        SDL_PushEvent(&event);
        text += part;
        length -= part;
    }
}

EMSCRIPTEN_KEEPALIVE void pressKey(const char* name) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name);
    if (key == SDL_SCANCODE_UNKNOWN) return;
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.key.type = type;
        event.key.timestamp = SDL_GetTicks();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        SDL_PushEvent(&event);
    }
}

}  // extern "C"
