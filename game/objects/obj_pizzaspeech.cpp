// obj_pizzaspeech: the poem's lines, typewriter and end.
#include "obj_pizzaspeech.h"

#include <cstdio>

#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SavedState.h"
#include "SoundIdsReplies.h"
#include "SoundIdsTyping.h"
#include "StoryTexts.h"

obj_pizzaspeech::obj_pizzaspeech(RoomScene* room) : obj_sciencespeech(room, KIND_PIZZASPEECH) {
    lineCount = 0;
    puts("CLAM");
}

void obj_pizzaspeech::ev_create() {
    for (const std::string& text : poem_text().texts) speech_add(speech_line(text));
    obj_sciencespeech::ev_create();
}

void obj_pizzaspeech::speech_end() {
    _GLOBAL_COMPUTING = false;
    instance_destroy();
    saveData();
}

void obj_pizzaspeech::typewriterFor(char c) {
    if (c == '=') {
        voiceFor(c, false);
        return;
    }
    if (c == ' ' || _GLOBAL_steps % 2 != 0) return;
    // The pitch only rises, by up to a tenth; with no base frequency to speak
    // of (a sound that failed to load) it stays put.
    const unsigned m =
        static_cast<unsigned>(0.1 * _GLOBAL_typeFreq > 0 ? 0.1 * _GLOBAL_typeFreq : 0);
    double offset = 0;
    if (m > 0) {
        const unsigned a = randomi(m), b = randomi(m);
        offset = Randomizer::randomi(2) == 0 ? a : b;
    }
    ss_setfreq(_GLOBAL_type, _GLOBAL_typeFreq + offset);
    if (ss_isplaying(_GLOBAL_type) == 0 && ss_isplaying(_GLOBAL_ok) == 0)
        ss_playsound(_GLOBAL_type);
}

void obj_pizzaspeech::ev_draw() {
    draw_set_halign(1);
    const std::string shown = revealLine([this](char c) { typewriterFor(c); });
    draw_rectangle_color(0, 0, 320, 480, 0xFF000000u);
    draw_text(160, 300, shown);
}
