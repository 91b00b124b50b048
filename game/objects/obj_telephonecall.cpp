// obj_telephonecall: the call's typing, voices and end.
#include "obj_telephonecall.h"

#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "RoomScene.h"
#include "StoryTexts.h"
#include "Telephone.h"
#include "TypedText.h"
#include "obj_sciencespeech.h"

// Plays a phone call: creation wraps the story's texts into lines, the step advances through them,
// and the draw reveals characters and feeds them to the shared speech voices. The step that ends
// the last line resets the room's telephones.
obj_telephonecall::obj_telephonecall(RoomScene* room) : Entity(room, KIND_TELEPHONECALL) {}

void obj_telephonecall::addLine(const std::string& text) {
    if (lineCount >= 32) return;
    // The padding adds 13 characters. The six leading spaces match typed's start at 6, so the text
    // itself begins with the next character.
    lines[lineCount++] = "      " + text + "=" + "      ";
}

void obj_telephonecall::ev_create() {
    lineCount = 0;
    for (const std::string& text : call_texts()) addLine(text);
    typed = 6.0f;
    typeSpeed = 0.5f;
    lineIndex = 0;
    inputCooldown = 5.0f;
    currentLine = lines[0];
}

void obj_telephonecall::ev_step() {
    const int n = static_cast<int>(currentLine.size());
    // A 10-character text makes a 23-character line, so the skip goes to 16, just before "=",
    // which is still revealed and mutes the voices.
    if (qlinput_check(0) && inputCooldown == 0.0f && typed < n - 7)
        typed = static_cast<float>(n - 7);
    if (inputCooldown > 0) inputCooldown -= 1;
    if (typed_line_advance(lines, lineCount, lineIndex, currentLine, typed) != LineAdvance::Done)
        return;
    _GLOBAL_COMPUTING = false;
    instance_destroy();
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        if (e->kind != KIND_TELEPHONE && e->kind != KIND_TELEPHONEAGAIN) continue;
        auto* phone = static_cast<Telephone*>(e);
        phone->activated = 0;
        phone->letterIndex = e->kind == KIND_TELEPHONE ? -3 : -2;
        phone->phaseTimer = 90;
    }
}

void obj_telephonecall::ev_draw() {
    draw_set_halign(1);
    const std::string shown =
        typed_reveal(currentLine, typed, typeSpeed, [](char c) { speech_voice_for(c, false); });
    draw_text(160, 320, shown);
}
