// obj_VANTUcall: the call's events.
#include "obj_VANTUcall.h"

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "SoundIdsReplies.h"
#include "SoundIdsTyping.h"

namespace {

// The padding is timing as well as layout. Typing starts behind the six leading spaces, and the
// seven trailing ones hold the finished line for 14 draws at half a character a draw.
constexpr int LEADING_SPACES = 6;
constexpr int TRAILING_SPACES = 7;

}  // namespace

obj_VANTUcall::obj_VANTUcall(RoomScene* room) : Entity(room, KIND_VANTUCALL) {}

// Lines past the 32nd are dropped silently, which keeps the write inside messageLines. "sorry" is
// stored as 6 + 5 + 7 = 18 characters.
void obj_VANTUcall::addLine(std::string text) {
    if (messageLineCount >= 32) return;
    messageLines[messageLineCount++] =
        std::string(LEADING_SPACES, ' ') + text + std::string(TRAILING_SPACES, ' ');
}

void obj_VANTUcall::ev_create() {
    messageLineCount = 0;
    for (const char* line : {"hi im vantu", "you shouldn't be here", "i have lots of work to do",
                             "for science mountain", "sorry"})
        addLine(line);
    typedPosition = LEADING_SPACES;
    typeSpeed = 0.5f;
    lineIndex = 0;
    skipLock = 5;
    shownLine = messageLines[0];
    faceFrame = 0;
    // Taking the flag down here makes the message play once. Without it the call starts on the
    // last of the five lines with empty text; the first draw then pulls typedPosition down to 0,
    // and the next step finds the message finished.
    if (_GLOBAL_VANTU) {
        _GLOBAL_VANTU = false;
    } else {
        lineIndex = 4;
        shownLine.clear();
    }
}

void obj_VANTUcall::ev_step() {
    const float length = static_cast<float>(shownLine.size());
    // The jump goes to the last letter, not to the end: for "sorry" that is 18 - 7 = 11. The pause
    // over the trailing spaces still runs.
    if (qlinput_check(0) && skipLock == 0 && typedPosition < length - TRAILING_SPACES)
        typedPosition = length - TRAILING_SPACES;
    if (skipLock > 0) skipLock -= 1;
    // The exact comparison works because ev_draw moves in halves, which floats hold exactly, and
    // clamps typedPosition to the length.
    if (typedPosition != length) return;
    if (lineIndex == messageLineCount - 1) {
        _GLOBAL_COMPUTING = false;
        faceFrame = 0;
        // Empty text has length 0, to which the next draw clamps typedPosition. From then on every
        // step ends up in this branch again.
        shownLine.clear();
    } else {
        ++lineIndex;
        shownLine = messageLines[lineIndex];
        typedPosition = LEADING_SPACES;
    }
}

void obj_VANTUcall::ev_draw() {
    draw_set_halign(1);
    const float length = static_cast<float>(shownLine.size());
    if (typedPosition >= length) {
        typedPosition = length;
    } else {
        typedPosition += typeSpeed;
        if (_GLOBAL_steps % 6 == 0) ++faceFrame;
    }

    std::string text = shownLine;
    for (size_t j = 1; j <= text.size(); ++j) {
        // Letters not yet typed become spaces instead of being cut off, so the text keeps its
        // length while it is typed. A '#' stays in place even ahead of the typing.
        char& c = text[j - 1];
        if (c == '#') continue;
        if (static_cast<float>(j) > typedPosition) {
            c = ' ';
        } else if (c == ' ') {
            // Characters are handled in order, so a typed space silences the sound and a later
            // typed letter may start it again. Once typing reaches the trailing spaces, the line
            // ends in silence.
            ss_stopsound(_GLOBAL_type);
        } else if (_GLOBAL_steps % 2 == 0) {
            // Raises the pitch by a random amount below a tenth of the base frequency: 22050 would
            // give a range of 2205. The test for tenth > 0 keeps a negative value from turning
            // into a huge unsigned one.
            const int tenth = static_cast<int>(_GLOBAL_typeFreq * 0.1);
            const unsigned range = tenth > 0 ? static_cast<unsigned>(tenth) : 0;
            const unsigned a = randomi(range), b = randomi(range);
            const unsigned chosen = Randomizer::randomi(2) == 0 ? a : b;
            ss_setfreq(_GLOBAL_type, _GLOBAL_typeFreq + chosen);
            if (ss_isplaying(_GLOBAL_type) == 0 && ss_isplaying(_GLOBAL_ok) == 0 &&
                ss_isplaying(_GLOBAL_type) == 0)
                ss_playsound(_GLOBAL_type);
        }
    }

    draw_sprite_ext(spr_VANTU, faceFrame, 160, 80.0f - 10.0f * (faceFrame % 2), 1, 1, 0, 0xFFFFFFFF,
                    1);
    draw_text(160, 320, text);
}
