// obj_sciencespeech: the typed speech's events. Depends on Entity, the
// sound bank, the helper functions, the saved state and Game.
#include "obj_sciencespeech.h"

#include <cmath>
#include <cstdio>

#include "GameControl.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SavedState.h"
#include "SoundIdsVoices.h"

// Runs a speech from its first line to the story's next state. Steps and draws share currentLine
// and typed: the draw reveals characters and sounds a voice for them, while the step handles the
// skip and moves between lines. Lines have to be added before the first step, or the speech
// removes itself. The step that finishes the last line also updates the story counter, saves, and
// sets Game's next room and entry position.
int story_counter_after_speech(int counter) {
    if (counter >= 5) return 1;
    if (counter >= 1 && counter <= 3) return counter + 1;
    return counter;
}

obj_sciencespeech::obj_sciencespeech(RoomScene* room)
    : obj_sciencespeech(room, KIND_SCIENCESPEECH) {}

obj_sciencespeech::obj_sciencespeech(RoomScene* room, unsigned short speechKind)
    : Entity(room, speechKind) {}

bool obj_sciencespeech::speech_add(const std::string& text) {
    if (lineCount >= MAX_LINES) return false;
    lines[lineCount++] = text;
    return true;
}

void obj_sciencespeech::ev_create() {
    lineIndex = 0;
    // This is a copy, so a line put in slot 0 after this event does not reach currentLine through
    // it.
    currentLine = lines[0];
    typed = 6.0f;
    typeSpeed = 0.5f;
    inputCooldown = 5;
}

void obj_sciencespeech::skipAndCooldown() {
    const int n = static_cast<int>(currentLine.size());
    // The cooldown is tested before it is lowered, so from 5 the sixth call is the first to accept
    // ACTION. A 23-character line jumps to 16, leaving its last seven characters to type out.
    if (qlinput_check_pressed(QLINPUT_ACTION) && inputCooldown == 0 && typed < n - 7)
        typed = static_cast<float>(n - 7);
    if (inputCooldown > 0) --inputCooldown;
}

void obj_sciencespeech::ev_step() {
    // A speech without lines (a bare one from a room file) has nothing to
    // say: it leaves quietly, without the speech's end.
    if (lineCount == 0) {
        instance_destroy();
        return;
    }
    skipAndCooldown();
    if (typed_line_advance(lines, lineCount, lineIndex, currentLine, typed) != LineAdvance::Done)
        return;
    _GLOBAL_COMPUTING = false;
    instance_destroy();
    speech_end();
    // The counter moves before saveData, so a save that reads it gets the new value: 3 becomes 4,
    // 4 stays, 7 becomes 1.
    _GLOBAL_PIZZASLEFT = story_counter_after_speech(_GLOBAL_PIZZASLEFT);
    saveData();
    game->nextRoom = 2;
    game->entryPosition = ENTRY_AT_START_MARKER;
}

void speech_voice_for(char c, bool printTalk) {
    const double voices[4] = {_GLOBAL_talk1, _GLOBAL_talk2, _GLOBAL_talk3, _GLOBAL_talk4};
    // Tested ahead of the step gate, so "=" mutes on whichever step it is revealed.
    if (c == '=') {
        for (double v : voices) ss_setvol(v, 0);
        return;
    }
    if (c == ' ' || _GLOBAL_steps % 4 != 0) return;
    if (printTalk) puts("TALK");
    for (double v : voices) ss_setvol(v, 8250);
    for (double v : voices) ss_stopsound(v);
    const unsigned chosen = Randomizer::randomi(4);
    const double bases[4] = {_GLOBAL_talk1Freq, _GLOBAL_talk2Freq, _GLOBAL_talk3Freq,
                             _GLOBAL_talk4Freq};
    for (int i = 0; i < 4; ++i) {
        const double f = bases[i];
        const double a = std::floor(randomf(0.1 * f));
        const double b = std::floor(randomf(0.1 * f));
        const float offset = static_cast<float>(Randomizer::randomi(2) == 0 ? -a : b);
        ss_setfreq(voices[i], f + offset);
    }
    ss_playsound(voices[chosen]);
}

void obj_sciencespeech::ev_draw() {
    draw_set_halign(1);
    const std::string shown = revealLine([this](char c) { voiceFor(c, true); });
    draw_rectangle_color(0, 0, 320, 480, 0xFF000000u);
    draw_text(160, 300, shown);
}
