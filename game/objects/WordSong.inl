// Template body of word_song_step (included by WordSong.h).
#include "Entity.h"
#include "GameGlobals.h"
#include "QuorlsSound.h"
#include "obj_letter.h"

template <class Singing, class Veto>
void word_song_step(Entity& singer, float x, float y, int& phaseTimer, Singing& singing,
                    int& letterIndex, const WordSong& song, Veto beforeVoice) {
    if (phaseTimer > 0) --phaseTimer;
    if (phaseTimer == 0) {
        phaseTimer = 90;
        if (singing) {
            singing = 0;
            singer.image_index = 1;
            letterIndex = song.pauseValue;
            return;
        }
        singing = 1;
    } else if (!singing) {
        singer.image_index = 1;
        letterIndex = song.pauseValue;
        return;
    }
    if (_GLOBAL_steps % 6 == 0 && letterIndex >= 0) singer.image_index += 1;
    if (_GLOBAL_steps % song.tick != 0) return;
    ++letterIndex;
    if (letterIndex < 0 || letterIndex > 5) return;
    static const std::vector<int> kAngles[6] = {{110, 120},    {80, 90, 100}, {70, 60},
                                                {80, 90, 100}, {100, 110},    {70, 80}};
    const int v = letterIndex;
    const WordSongPart& part = song.parts[v];
    if (part.voice && beforeVoice(v)) ss_playsound(*part.voice);
    letter_emit(x, y, part.text, kAngles[v]);
    if (v == 5) letterIndex = song.restartValue;
}
