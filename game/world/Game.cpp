// The game controller's four events and the per-room music table.
// See Game.h. Sound calls answer -1 for a bad id and change nothing then, so
// the rules run the same before the sound bank is loaded.
#include "Game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Entity.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "Markers.h"
#include "Orvex-GL.h"
#include "Orvex-Program.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNavigation.h"
#include "SavedState.h"
#include "SoundIdsDoors.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHums.h"
#include "SoundIdsMusic.h"
#include "SoundIdsNoise.h"
#include "SoundIdsTraversal.h"
#include "SoundIdsWarps.h"
#include "SoundIdsWaterfalls.h"
#include "SoundIdsWords.h"
#include "TerminalCommands.h"
#include "obj_pastSelf.h"
#include "obj_player.h"
#include "scQuorlsRoom.h"

namespace {

constexpr unsigned short KIND_HUM5_SOURCE = 102;  // no object has it: hum5 always stops

constexpr double MUSIC_VOLUME = 9500;

bool roomHas(unsigned short kind) { return __quorlsroom->instance_exists(kind); }

// One pair of music tracks: the plain track and its "x" twin (none for
// nodisguise).
struct MusicPair {
    double* plain;
    double* twin;
};

void startPair(const MusicPair& m) {
    ss_loopsound(*m.twin);
    ss_loopsound(*m.plain);
}

void stopPair(const MusicPair& m) {
    ss_stopsound(*m.plain);
    if (m.twin) ss_stopsound(*m.twin);
}

// A: the plain track at full volume.
void rulePlain(const MusicPair& m) {
    bool looped = ss_islooping(*m.plain) > 0;
    ss_setvol(*m.twin, 0);
    ss_setvol(*m.plain, MUSIC_VOLUME);
    if (!looped) startPair(m);
}

// B: the twin at full volume.
void ruleTwin(const MusicPair& m) {
    bool looped = ss_islooping(*m.twin) > 0;
    ss_setvol(*m.twin, MUSIC_VOLUME);
    ss_setvol(*m.plain, 0);
    if (!looped) startPair(m);
}

// K: the twin keeps the volume that objects give it by the player's
// distance; the plain track is silent.
void ruleKept(const MusicPair& m) {
    if (ss_islooping(*m.twin) > 0) {
        ss_setvol(*m.plain, 0);
        return;
    }
    ss_setvol(*m.plain, 0);
    ss_setvol(*m.twin, 0);
    startPair(m);
}

// K, but a looping twin leaves the plain track to the cross-fade below.
void ruleKeptForCrossFade(const MusicPair& m) {
    if (ss_islooping(*m.twin) > 0) return;
    ss_setvol(*m.plain, 0);
    ss_setvol(*m.twin, 0);
    startPair(m);
}

// K, but a start puts the plain track at full volume.
void ruleKeptStartingPlain(const MusicPair& m) {
    if (ss_islooping(*m.twin) > 0) {
        ss_setvol(*m.plain, 0);
        return;
    }
    ss_setvol(*m.plain, MUSIC_VOLUME);
    ss_setvol(*m.twin, 0);
    startPair(m);
}

// strangeclimes outside: the plain track alone, unless the music is off.
void ruleStrangeClimesOutside(const MusicPair& m) {
    if (_GLOBAL_NOMUSIC) {
        stopPair(m);
    } else if (ss_islooping(*m.plain) > 0) {
        ss_setvol(*m.twin, 0);
        ss_setvol(*m.plain, MUSIC_VOLUME);
    } else {
        ss_setvol(*m.plain, MUSIC_VOLUME);
        ss_setvol(*m.twin, 0);
        ss_stopsound(*m.twin);
        ss_loopsound(*m.plain);
    }
}

// strangeclimes in the port: the twin alone, started silent.
void ruleStrangeClimesTwinAlone(const MusicPair& m) {
    if (ss_islooping(*m.twin) <= 0) {
        ss_setvol(*m.twin, 0);
        ss_loopsound(*m.twin);
    }
    ss_stopsound(*m.plain);
}

// nodisguise has no twin; the pizza-hunt end leaves it as it is.
void ruleNoDisguise(const MusicPair& m) {
    if (!roomHas(KIND_PIZZAEND) && ss_islooping(*m.plain) <= 0) {
        ss_setvol(*m.plain, MUSIC_VOLUME);
        ss_loopsound(*m.plain);
    }
}

bool waterfallsOn() { return _GLOBAL_waterfalls; }

// The plain sciencehymn, raised above 1000 by an object, fades into its twin
// by 100 units a step.
void crossFadeScienceHymn(const MusicPair& m) {
    if (ss_islooping(*m.twin) <= 0) {
        ss_setvol(*m.twin, 0);
        startPair(m);
        return;
    }
    int p = (int)ss_getvol(*m.plain);
    int q = (int)ss_getvol(*m.twin);
    if (p > 1000 && q < p - 100) {
        ss_setvol(*m.plain, p - 100);
        if (q + 100 > 0) ss_setvol(*m.twin, q + 100);
    } else {
        ss_setvol(*m.plain, 0);
    }
}

// How a pair plays in some rooms: the rule, the rooms, a further condition
// (none: always), and whether the sciencehymn cross-fade follows.
struct MusicRule {
    void (*apply)(const MusicPair&);
    std::vector<int> rooms;
    bool (*when)() = nullptr;
    bool thenCrossFade = false;
};

// A pair and its rules; in a room that no rule names the pair is stopped.
struct MusicRow {
    MusicPair pair;
    std::vector<MusicRule> rules;
};

enum MusicTrack {
    STRANGECLIMES,
    NODISGUISE,
    HARMONYZONE,
    ROROOMSOMS,
    SCIENCEHYMN,
    WORDBIRDS,
    PILLPOPS,
    SSSPACEBURIAL,
    SONGOFVANTU,
    PARENTS,
};

// The music table, in the order its rows run; the rooms are next rooms.
const std::vector<MusicRow>& musicTable() {
    static const std::vector<MusicRow> table = {
        // clang-format off
        {{&_GLOBAL_strangeclimes, &_GLOBAL_xstrangeclimes},
         {{ruleStrangeClimesOutside, {5, 6, 8}}, {ruleStrangeClimesTwinAlone, {3}}}},
        {{&_GLOBAL_nodisguise, nullptr}, {{ruleNoDisguise, {18}}}},
        {{&_GLOBAL_harmonyzone, &_GLOBAL_xharmonyzone},
         {{rulePlain, {21}}, {ruleKept, {20}, waterfallsOn}}},
        {{&_GLOBAL_roroomsoms, &_GLOBAL_xroroomsoms},
         {{rulePlain, {45}}, {ruleTwin, {44}}, {ruleKept, {43}}}},
        {{&_GLOBAL_sciencehymn, &_GLOBAL_xsciencehymn},
         {{rulePlain, {30, 31, 34, 36, 37, 38, 39}}, {ruleKept, {20, 40}}, {ruleKeptForCrossFade, {28, 32}}}},
        {{&_GLOBAL_wordbirds, &_GLOBAL_xwordbirds},
         {{rulePlain, {33}}, {ruleKeptStartingPlain, {32}, nullptr, true}}},
        {{&_GLOBAL_pillpops, &_GLOBAL_xpillpops},
         {{rulePlain, {26}}, {ruleTwin, {25, 27}}, {ruleKept, {24, 28}}}},
        {{&_GLOBAL_ssspaceburial, &_GLOBAL_xssspaceburial},
         {{rulePlain, {29}}, {ruleKept, {28}, nullptr, true}}},
        {{&_GLOBAL_songofvantu, &_GLOBAL_xsongofvantu}, {{rulePlain, {35}}}},
        {{&_GLOBAL_parents, &_GLOBAL_xparents}, {{rulePlain, {42, 71}}, {ruleKept, {40}}}},
        // clang-format on
    };
    return table;
}

// The order in which the dark world, a warp and the pizza speech silence
// the tracks: by row, the twin first in the last four.
constexpr struct {
    MusicTrack track;
    bool twinFirst;
} SILENCE_ORDER[] = {
    // clang-format off
    {STRANGECLIMES, false}, {NODISGUISE, false}, {SCIENCEHYMN, false},  {WORDBIRDS, false},
    {PILLPOPS, false},      {HARMONYZONE, false}, {ROROOMSOMS, true},   {SSSPACEBURIAL, true},
    {PARENTS, true},        {SONGOFVANTU, true},
    // clang-format on
};

void silenceAllMusic() {
    for (const auto& entry : SILENCE_ORDER) {
        const MusicPair& m = musicTable()[entry.track].pair;
        if (entry.twinFirst && m.twin) ss_setvol(*m.twin, 0);
        ss_setvol(*m.plain, 0);
        if (!entry.twinFirst && m.twin) ss_setvol(*m.twin, 0);
    }
}

const MusicRule* ruleFor(const MusicRow& row, int room) {
    for (const MusicRule& rule : row.rules) {
        bool named = std::find(rule.rooms.begin(), rule.rooms.end(), room) != rule.rooms.end();
        if (named && (!rule.when || rule.when())) return &rule;
    }
    return nullptr;
}

}  // namespace

void Game::ev_create() {
    reset_frame_counters();
    _GLOBAL_pause = false;

    _GLOBAL_bombs = false;
    _GLOBAL_waterfalls = true;
    _GLOBAL_ladders = _GLOBAL_ferry = _GLOBAL_magic = false;
    _GLOBAL_ghosts = _GLOBAL_doors = _GLOBAL_warp = false;

    _GLOBAL_x = _GLOBAL_y = 0;
    _GLOBAL_LEFT = _GLOBAL_UP = _GLOBAL_DOWN = false;
    _GLOBAL_1 = _GLOBAL_2 = _GLOBAL_3 = _GLOBAL_4 = 0;
    _GLOBAL_PlayerName = "BLANK";

    _GLOBAL_steps = 0;
    _GLOBAL_NOMUSIC = false;
    _GLOBAL_COMPUTING = false;

    _GLOBAL_ARPOPITCH = 1.0f;
    float a = randomf(0.2);
    float b = randomf(0.2);
    _GLOBAL_ARPOPITCH2 = randomi(2) == 0 ? a : -b;

    _GLOBAL_WARPING = _GLOBAL_VANTU = _GLOBAL_DARKWORLD = false;

    for (int* slot : PROGRESS_SLOTS) *slot = 0;
    _GLOBAL_ZAZAZA = false;

    _GLOBAL_ROOMS.clear();
    _GLOBAL_POSITIONS.clear();
    _GLOBAL_MODEOFTRAVEL = "HOOKSHOT";

    _GLOBAL_pastX = _GLOBAL_pastY = 0;
    _GLOBAL_PASTSELF = false;
    _GLOBAL_RIGHT = true;

    _GLOBAL_GHOSTTIMER = 0;
    _GLOBAL_GHOSTTERMINAL = false;
    _GLOBAL_DISSOLUTION = 0;
    _GLOBAL_DISSOLUTION1 = _GLOBAL_DISSOLUTION2 = _GLOBAL_DISSOLUTION3 = false;

    loadData();

    if (__quorlsprogram == nullptr || __quorlsprogram->getScene() == nullptr)
        nextRoom = _GLOBAL_PIZZASLEFT == MARKER_STORY_END ? 78 : 2;

    entryPosition = ENTRY_AT_START_MARKER;
    frozen = 0;
    resume = 0;
}

void Game::ev_step() {
    if (resume) {
        resume = 0;
        frozen = 0;
    } else if (frozen) {
        return;
    }
    clearWholeDisplay();
    _GLOBAL_steps += 1;
    countDownGhostTimer();
    shakeDarkWorldAndWarps();
    pauseKey();
    resumeKeys();
    killKey();
}

void Game::clearWholeDisplay() {
    Orvex::Renderer* renderer = Orvex::Quicky_GetRenderer();
    if (renderer) {
        Orvex::Point<int> size = renderer->getDisplaySize();
        renderer->setVirtualRenderTarget(
            Orvex::VirtualRenderTarget(0, 0, size.x, size.y, size.x, size.y));
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// Outside the hidden rooms the haunting runs down while nobody computes; at
// 30 a ghost in the room wails, and with none the haunting passes that step.
void Game::countDownGhostTimer() {
    bool hiddenRoom = room == 75 || room == 76 || room == 77;
    if (!hiddenRoom && !_GLOBAL_COMPUTING) {
        if (_GLOBAL_GHOSTTIMER > 0) _GLOBAL_GHOSTTIMER -= 1;
        _GLOBAL_GHOSTTERMINAL = false;
    }

    if (_GLOBAL_GHOSTTIMER == 30 && !_GLOBAL_COMPUTING) {
        if (roomHas(KIND_GHOST)) {
            if (ss_isplaying(_GLOBAL_kvvvohhh) <= 0) ss_playsound(_GLOBAL_kvvvohhh);
        } else {
            _GLOBAL_GHOSTTIMER = 29;
        }
    }
}

void Game::shakeDarkWorldAndWarps() {
    if ((_GLOBAL_DARKWORLD || _GLOBAL_WARPING) && !__quorlsroom->screenShaking())
        __quorlsroom->screenShake(5, 1);
}

// Pauses (hums stopped, the room's entities put away, the state saved), or
// quits when already paused. Refused while a console, the dead terminal, the
// pizza sign or the final speech is up, and while a haunting starts.
void Game::pauseKey() {
    if (qlinput_check_pressed(QLINPUT_PAUSE) && !roomHas(KIND_TERMINAL) &&
        !roomHas(KIND_DEADTERMINAL) && !roomHas(KIND_PIZZAA) && _GLOBAL_GHOSTTIMER <= 28 &&
        !roomHas(KIND_FINALSCIENCESPEECH)) {
        if (_GLOBAL_pause) {
            puts("FRIGGLE NIPS");
            fflush(stdout);
            exit(0);
        }
        _GLOBAL_pause = true;
        for (double id : {_GLOBAL_hum1, _GLOBAL_hum2, _GLOBAL_hum3, _GLOBAL_hum4, _GLOBAL_hum5,
                          _GLOBAL_ehh, _GLOBAL_unlock, _GLOBAL_ascend})
            ss_stopsound(id);
        if (!roomHas(KIND_PIZZAEND)) __quorlsroom->instance_deactivate_all_except(nullptr);
        saveData();
    }
}

// Any key but the pause key resumes a paused game.
void Game::resumeKeys() {
    if (qlinput_check_pressed(0) && !qlinput_check_pressed(QLINPUT_PAUSE) && _GLOBAL_pause) {
        _GLOBAL_pause = false;
        if (!roomHas(KIND_PIZZAEND)) {
            puts("ACTIVATE ALL");
            __quorlsroom->instance_activate_all();
        }
    }
}

// The kill key in the hidden rooms: every player there becomes a past self.
void Game::killInHiddenRoom(const char* caseLine, const char* perPlayer, const char* popLine,
                            const char* nommusLine) {
    puts(caseLine);
    for (Entity* e = __quorlsroom->head; e != nullptr; e = e->next) {
        if (e->kind != KIND_PLAYER) continue;
        puts(perPlayer);
        _GLOBAL_pastX = (int)e->x;
        _GLOBAL_pastY = (int)e->y;
        e->instance_destroy();
    }
    puts(popLine);
    instance_create(_GLOBAL_pastX, _GLOBAL_pastY, new obj_pastSelf(__quorlsroom));
    ss_playsound(_GLOBAL_klshk);
    puts(nommusLine);
    ss_playsound(_GLOBAL_nommus);
    ss_stopsound(_GLOBAL_hhh);
}

void Game::killKey() {
    // A console or the dead terminal owns the keyboard: K is a typed letter there.
    auto pressed = [] { return qlinput_check_pressed(QLINPUT_KILL) && !terminal_owns_keyboard(); };

    // The atlas room after the upload and a hidden room after its past self
    // hold no player: K brings one back by starting the room again.
    const bool emptiedByDesign = room == 74 || room == 75 || room == 76 || room == 77;
    if (pressed() && emptiedByDesign && !roomHas(KIND_PLAYER)) {
        puts("\t1");
        room_restart();
        ss_playsound(_GLOBAL_klshk);
        puts("NOMMUS FIVE");
        ss_playsound(_GLOBAL_nommus);
        ss_stopsound(_GLOBAL_hhh);
    }
    // In the hidden rooms, while haunted, the players become past selves.
    auto haunted = [&](int hiddenRoom) {
        return pressed() && room == hiddenRoom && _GLOBAL_GHOSTTIMER >= 29 && roomHas(KIND_PLAYER);
    };
    if (haunted(75)) killInHiddenRoom("\t2", "Bloober", "POP 1", "NOMMUS FOUR");
    if (haunted(77)) killInHiddenRoom("\t3", "Froober", "POP 2", "NOMMUS THREE");
    if (haunted(76)) killInHiddenRoom("\t4", "Doober", "POP 3", "NOMMUS TWO");

    if (pressed() && !_GLOBAL_COMPUTING && !roomHas(KIND_PIZZAEND) && !roomHas(KIND_ENDSCIENTIST) &&
        roomHas(KIND_PLAYER) && _GLOBAL_GHOSTTIMER <= 28) {
        puts("\t5");
        for (Entity* e = __quorlsroom->head; e != nullptr; e = e->next) {
            if (e->kind != KIND_PLAYER) continue;
            puts("player!");
            obj_player* player = static_cast<obj_player*>(e);
            if (player->spawnGrace != 0) continue;
            puts("Goober");
            _GLOBAL_pastX = (int)player->x;
            _GLOBAL_pastY = (int)player->y;
            _GLOBAL_RIGHT = player->facingRight;
            _GLOBAL_WARPING = false;
            constexpr WayBack killKeyWayBack{"restart room", "pop the rooms ", "room = room", true};
            backOneRoomOrRestart(killKeyWayBack);
            puts("NOMMUS ONE");
            ss_playsound(_GLOBAL_nommus);
            ss_stopsound(_GLOBAL_hhh);
            _GLOBAL_PASTSELF = true;
        }
    }
}

void Game::ev_endstep() {
    if (frozen) return;

    if (room != nextRoom && nextRoom != -1) {
        room_goto((unsigned)nextRoom);
        _GLOBAL_DARKWORLD = false;
        return;
    }
    if (__quorlsroom == nullptr) return;

    if (!roomHas(KIND_DOOR) && !roomHas(KIND_HOUSEDOOR) && !roomHas(KIND_SECRETDOOR) &&
        !roomHas(KIND_DIMENSIONDOOR))
        ss_stopsound(_GLOBAL_hum1);
    if (!roomHas(KIND_MINE)) ss_stopsound(_GLOBAL_hum4);
    if (!roomHas(KIND_HUM5_SOURCE)) ss_stopsound(_GLOBAL_hum5);
    if (!roomHas(KIND_GHOST)) ss_stopsound(_GLOBAL_ehh);
    if (!__quorlsroom->waterfall) ss_stopsound(_GLOBAL_twinkle);
    if (!roomHas(KIND_DIMENSIONDOOR)) ss_stopsound(_GLOBAL_unlock);

    music();

    if (_GLOBAL_steps % 6 == 0 && _GLOBAL_ZAZAZA) ss_stopsound(_GLOBAL_zaza);
}

void Game::music() {
    if (_GLOBAL_DARKWORLD || _GLOBAL_WARPING || roomHas(KIND_PIZZASPEECH)) {
        silenceAllMusic();  // the tracks keep running
        return;
    }
    for (const MusicRow& row : musicTable()) {
        const MusicRule* rule = ruleFor(row, nextRoom);
        if (!rule) {
            stopPair(row.pair);
            continue;
        }
        rule->apply(row.pair);
        if (rule->thenCrossFade) crossFadeScienceHymn(musicTable()[SCIENCEHYMN].pair);
    }
}

void Game::ev_draw() {
    if (!_GLOBAL_pause) return;
    draw_rectangle_color(0, 0, 320, 480, 0, 0, 0, 255);
    const std::string quit = "\x02\x02PRESS ESC TO QUIT\x02\x02";
    const std::string resume = "\x01\x01OR ANY KEY TO RESUME\x01\x01";
    draw_text_fast_ext(160 - 5 * (float)quit.size(), 240, quit, 1.0f, 0xFFFFFFFF, 1.0f);
    draw_text_fast_ext(160 - 5 * (float)resume.size(), 260, resume, 1.0f, 0xFFFFFFFF, 1.0f);
}
