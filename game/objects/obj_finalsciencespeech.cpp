// obj_finalsciencespeech: the sung sentence, the flash and the credits.
#include "obj_finalsciencespeech.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AllSprites.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomScene.h"
#include "SoundIdsWords.h"
#include "StoryTexts.h"
#include "obj_colorscreen.h"
#include "obj_pizzaBackground.h"

// Plays the ending as a chain of stages numbered by lineIndex. ev_step moves on when typed matches
// the length of currentLine, and nextStage then sets the next text and, for the sung words, its
// sound. The flash comes with the last sung word, and the title and credits follow. From lineIndex
// 7 on, drone also runs on each step and counts down to the end of the process.
obj_finalsciencespeech::obj_finalsciencespeech(RoomScene* room)
    : obj_sciencespeech(room, KIND_FINALSCIENCESPEECH) {}

void obj_finalsciencespeech::ev_create() {
    zazaPitch = 1.0f;
    zazaVolume = 0.0f;
    exitCountdown = 576;
    ss_playsound(_GLOBAL_ii);
    for (Entity* e = ownerRoom->head; e; e = e->next)
        if (e->kind == KIND_FEEDME || e->kind == KIND_WHATILIKE || e->kind == KIND_PIZZA)
            e->instance_destroy();
    obj_sciencespeech::ev_create();
    // Set after the base's ev_create so that this text stands whatever that call put there. It
    // goes with the _GLOBAL_ii sound above; nextStage handles the words from index 1 on.
    currentLine = sung_word_lines()[0];
}

void obj_finalsciencespeech::drone() {
    // Climbs by 100 a call, so it reaches 9000 after 90 calls and is held there.
    if (zazaVolume < 9000.0f)
        zazaVolume += 100.0f;
    else
        zazaVolume = 9000.0f;
    const double z = _GLOBAL_zazaFreq;
    const float r1 = static_cast<float>(randomf(0.2 * z));
    const float r2 = static_cast<float>(randomf(0.2 * z));
    // One draw pushes the pitch up, the other down. With a base of 1000, an offset of -150.5
    // floors to -151 and gives 849.
    const float taken = Randomizer::randomi(2) == 0 ? r1 : -r2;
    zazaPitch = static_cast<float>(z + std::floor(taken));
    if (ss_islooping(_GLOBAL_zaza) == 0) ss_loopsound(_GLOBAL_zaza);
    ss_setvol(_GLOBAL_zaza, zazaVolume);
    ss_setfreq(_GLOBAL_zaza, zazaPitch);
    if (ss_islooping(_GLOBAL_vum) == 0) ss_loopsound(_GLOBAL_vum);
    _GLOBAL_ZAZAZA = true;

    const int c = exitCountdown;
    exitCountdown = c - 1;
    // Counting from 576, c is 1 on the 576th call. exit does not return, so nothing later in that
    // step runs.
    if (c <= 1) {
        ss_stopsound(_GLOBAL_zaza);
        ss_stopsound(_GLOBAL_vum);
        puts("FRIGGLE NIPS");
        fflush(stdout);
        exit(0);
    }
}

void obj_finalsciencespeech::flash() {
    Entity* screen = instance_create(0, 0, new obj_colorscreen(ownerRoom));
    instance_deactivate_object(KIND_COLORSCREEN);
    screen->depth = -15;
    instance_activate_object(KIND_COLORSCREEN);
    const std::string hey = "HEY HEY HEY HEY" + std::string(120, '-');
    for (Entity* e = ownerRoom->head; e; e = e->next) {
        if (e->kind != KIND_ENDSCIENTIST) continue;
        puts(hey.c_str());
        e->sprite = spr_boss;
        e->x = 160;
        e->y = 240;
    }
    if (!instance_exists(KIND_PIZZABACKGROUND))
        instance_create(0, 0, new obj_pizzaBackground(ownerRoom));
}

void obj_finalsciencespeech::nextStage() {
    const std::vector<std::string>& words = sung_word_lines();
    const double wordSounds[6] = {_GLOBAL_will, _GLOBAL_eat, _GLOBAL_all,
                                  _GLOBAL_of,   _GLOBAL_the, _GLOBAL_pi};
    // Stage 0 plays _GLOBAL_will and shows words[1], since words[0] is already up. Stage 6 reads
    // words[7], so the list needs at least eight entries.
    if (lineIndex <= 5) {
        ss_playsound(wordSounds[lineIndex]);
        currentLine = words[lineIndex + 1];
        typed = 6.0f;
    } else if (lineIndex == 6) {
        // The last syllable sings at its own pitch: the drone's is not
        // worked out yet, and 1 Hz would play it for hours, unheard.
        ss_setfreq(_GLOBAL_zza, _GLOBAL_zazaFreq);  // the same sample as the drone
        ss_playsound(_GLOBAL_zza);
        ss_playsound(_GLOBAL_bkroo);
        currentLine = words[7];
        flash();
        typed = 6.0f;
    } else if (lineIndex == 7) {
        currentLine.clear();
    } else if (lineIndex == 8) {
        currentLine = TITLE_LINE;
        typed = 6.0f;
    } else if (lineIndex == 9) {
        // Appends and leaves typed alone, so its count carries on into the longer text.
        currentLine += year_block();
    } else if (lineIndex <= 12) {
        currentLine += credit_block(lineIndex - 9);
    } else {
        // lineIndex stays at 13 from here, leaving drone to run out its countdown.
        return;
    }
    ++lineIndex;
}

void obj_finalsciencespeech::ev_step() {
    skipAndCooldown();
    if (lineIndex >= 7) drone();
    if (typed != static_cast<float>(currentLine.size())) return;
    nextStage();
}

void obj_finalsciencespeech::ev_draw() {
    draw_set_halign(1);
    const std::string shown = revealLine([](char) {});
    draw_rectangle_color(0, 0, 320, 480, 0xFF000000u);
    draw_text(160, 300, shown);
}
