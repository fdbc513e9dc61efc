/*
 * Lets Java tests touch the game by pushing events onto SDL's queue: a tap is a press and a lift
 * at one point, given as shares of the window.
 */
#include <SDL.h>
#include <jni.h>

#include <initializer_list>

extern "C" {

JNIEXPORT void JNICALL Java_com_brisquel_game_Fingers_tap(JNIEnv*, jclass, jfloat across, jfloat down) {
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{.tfinger = {.type = type, .touchId = 1, .x = across, .y = down}};
        SDL_PushEvent(&event);
    }
}

JNIEXPORT void JNICALL Java_com_brisquel_game_Fingers_pressBack(JNIEnv*, jclass) {
    SDL_Event event{.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_AC_BACK}}};
    SDL_PushEvent(&event);
}

}  // extern "C"
