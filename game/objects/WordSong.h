// The word song: a singer rests and sings in 90-step phases and, while
// singing, lets out a six-part word as floating letters on every tick, each
// part with its own voice. The scientists and the three word singers share
// it. Depends on Entity and obj_letter.
#pragma once

#include <string>

class Entity;

struct WordSongPart {
    std::string text;
    const double* voice;  // sound id, or null for a silent part
};

struct WordSong {
    int tick;          // steps between parts: 8 or 6
    int pauseValue;    // letterIndex in a silent phase
    int restartValue;  // letterIndex after the sixth part
    WordSongPart parts[6];
};

// One step of the song for `singer`, emitting from (x, y). `singing` is the
// singer's phase flag. `beforeVoice(v)` answers whether part v's voice plays.
template <class Singing, class Veto>
void word_song_step(Entity& singer, float x, float y, int& phaseTimer, Singing& singing,
                    int& letterIndex, const WordSong& song, Veto beforeVoice);

extern const WordSong PIZZA_SONG;  // the scientists' and obj_pizza's word

#include "WordSong.inl"
