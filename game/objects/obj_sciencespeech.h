// obj_sciencespeech: the typed speech, kind 75, depth -10. A black screen on
// which the speaker's lines type out one at a time, centred, half a character
// per draw, with a babbling voice; ACTION hurries a line. After the last line
// the speech frees the player, runs its speech_end, moves the story counter
// on, saves and sends the game to room 2. Subclasses add their lines in their
// create events. Depends on Entity, the sound bank and the saved state.
#pragma once

#include <string>

#include "Entity.h"
#include "TypedText.h"

// The voices of a revealed character: "=" mutes the four voices; any other
// character but a space starts a blip on every fourth step.
void speech_voice_for(char c, bool printTalk);

class obj_sciencespeech : public Entity {
public:
    static constexpr int MAX_LINES = 16;

    explicit obj_sciencespeech(RoomScene* room);

    void ev_create() override;
    void ev_step() override;
    void ev_draw() override;
    // Runs once, after the speech destroyed itself and before the counter moves.
    virtual void speech_end() {}

    // Appends a line; refused (false) once the speech holds MAX_LINES.
    bool speech_add(const std::string& text);

    std::string currentLine;
    float typed = 6.0f;      // leading characters of currentLine revealed
    float typeSpeed = 0.5f;  // characters revealed per draw
    int lineIndex = 0;
    int lineCount = 0;
    int inputCooldown = 5;  // steps before ACTION can skip
    std::string lines[MAX_LINES];

protected:
    // A speech of a subclass's kind.
    obj_sciencespeech(RoomScene* room, unsigned short kind);
    // The skip rule and the cooldown, shared with the final speech.
    void skipAndCooldown();
    // One draw's typing of the current line (typed_reveal).
    template <class F>
    std::string revealLine(F onRevealed);
    void voiceFor(char c, bool printTalk) { speech_voice_for(c, printTalk); }
};

// The story counter after a speech: 5 or more starts the count at 1, 1 to 3
// count on, anything else (0, 4, negative) stays.
int story_counter_after_speech(int counter);

template <class F>
std::string obj_sciencespeech::revealLine(F onRevealed) {
    return typed_reveal(currentLine, typed, typeSpeed, onRevealed);
}
