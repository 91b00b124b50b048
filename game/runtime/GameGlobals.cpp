// Game-state globals: definitions and start values (static initialisation;
// the program's begin and Game's create event set the rest at start-up).
// Depends on nothing but the standard library.
#include "GameGlobals.h"

#include "SoundIdsArpeggio.h"
#include "SoundIdsCracks.h"
#include "SoundIdsDarkWorld.h"
#include "SoundIdsDoors.h"
#include "SoundIdsExplosions.h"
#include "SoundIdsFanfare.h"
#include "SoundIdsFlowers.h"
#include "SoundIdsGhostHold.h"
#include "SoundIdsGhostRelease.h"
#include "SoundIdsGhosts.h"
#include "SoundIdsHookLaunch.h"
#include "SoundIdsHums.h"
#include "SoundIdsMagic.h"
#include "SoundIdsMusic.h"
#include "SoundIdsNoise.h"
#include "SoundIdsReplies.h"
#include "SoundIdsRope.h"
#include "SoundIdsTraversal.h"
#include "SoundIdsTyping.h"
#include "SoundIdsVoices.h"
#include "SoundIdsWarps.h"
#include "SoundIdsWaterfalls.h"
#include "SoundIdsWords.h"

// Gives storage and a first value to the state the game's subsystems share, and builds two tables
// of pointers into it, one over the world switches and one over the progress values. Code that
// saves or loads can walk a table instead of naming each variable, and it reads and writes the
// live globals through it. Numbers, flags and pointers have their value before any constructor
// runs; strings and vectors may be constructed during start-up, in no fixed order against other
// source files, so another file's static initialiser must not rely on them. Two small functions
// here write to this state: one zeroes the frame counters, the other derives the switch booleans
// from their texts.
GameControl* game = nullptr;
// Starts equal to GameControl's initial nextRoom, also 0, so the two ask for no room change until
// one of them is written.
int room = 0;
RoomScene* __quorlsroom = nullptr;
bool SCENE_IS_GAME = false;
bool BURRITO_GALAXY = false;
Orvex::Shader* megaShader = nullptr;
Orvex::Shader* circleShader = nullptr;
int circleprogram = 0;

// Unsigned, so a counter that runs past its largest value wraps to 0 with defined behaviour;
// compare two readings by subtraction rather than by order.
unsigned int _QUORLSTICKER = 0;
unsigned int _QUORLSTICKER_2 = 0;
unsigned int _QUORLSTICKER_3 = 0;
unsigned int _QUORLSTICKER_4 = 0;
unsigned int _QUORLSTICKER_5 = 0;
unsigned int _QUORLSTICKER_6 = 0;
unsigned int _QUORLSTICKER_7 = 0;
unsigned int _QUORLSTICKER_8 = 0;
unsigned int _QUORLSTICKER_9 = 0;
unsigned int _QUORLSTICKER_10 = 0;

void reset_frame_counters() {
    // The counters are separate variables and not an array, so a new one has to be added to these
    // chains by hand or it keeps its count across rooms.
    _QUORLSTICKER = _QUORLSTICKER_2 = _QUORLSTICKER_3 = _QUORLSTICKER_4 = _QUORLSTICKER_5 = 0;
    _QUORLSTICKER_6 = _QUORLSTICKER_7 = _QUORLSTICKER_8 = _QUORLSTICKER_9 = _QUORLSTICKER_10 = 0;
}

// The booleans start false and the texts empty, which already agrees with
// world_switches_from_texts: an empty text is not "TRUE" and gives false.
bool _GLOBAL_bombs = false;
bool _GLOBAL_waterfalls = false;
bool _GLOBAL_ladders = false;
bool _GLOBAL_ferry = false;
bool _GLOBAL_magic = false;
bool _GLOBAL_ghosts = false;
bool _GLOBAL_doors = false;
bool _GLOBAL_warp = false;
std::string _GLOBAL_SWITCH0;
std::string _GLOBAL_SWITCH1;
std::string _GLOBAL_SWITCH2;
std::string _GLOBAL_SWITCH3;
std::string _GLOBAL_SWITCH4;
std::string _GLOBAL_SWITCH5;
std::string _GLOBAL_SWITCH6;
std::string _GLOBAL_SWITCH7;

// Row n pairs _GLOBAL_SWITCHn with its boolean, so row 3 is the ferry. The rows hold addresses, so
// the table itself never goes stale when a switch changes. A row too many fails to compile, but a
// row too few compiles and leaves null pointers, which the loop in world_switches_from_texts would
// dereference; change WORLD_SWITCH_COUNT and the rows together.
const WorldSwitch WORLD_SWITCHES[WORLD_SWITCH_COUNT] = {
    // clang-format off
    {&_GLOBAL_SWITCH0, &_GLOBAL_bombs},
    {&_GLOBAL_SWITCH1, &_GLOBAL_waterfalls},
    {&_GLOBAL_SWITCH2, &_GLOBAL_ladders},
    {&_GLOBAL_SWITCH3, &_GLOBAL_ferry},
    {&_GLOBAL_SWITCH4, &_GLOBAL_magic},
    {&_GLOBAL_SWITCH5, &_GLOBAL_ghosts},
    {&_GLOBAL_SWITCH6, &_GLOBAL_doors},
    {&_GLOBAL_SWITCH7, &_GLOBAL_warp},
    // clang-format on
};

void world_switches_from_texts() {
    // The comparison is exact and case-sensitive: "TRUE" gives true, while "true", "TRUE " and an
    // empty text give false. The text wins over the boolean, so a boolean changed on its own is
    // overwritten at the next call; code that flips a switch for good has to change the text as
    // well.
    for (const WorldSwitch& sw : WORLD_SWITCHES) *sw.on = *sw.text == "TRUE";
}

int _GLOBAL_x = 0;
int _GLOBAL_y = 0;
bool _GLOBAL_LEFT = false;
bool _GLOBAL_UP = false;
bool _GLOBAL_DOWN = false;
std::string _GLOBAL_PlayerName;
int _GLOBAL_1 = 0;
int _GLOBAL_2 = 0;
int _GLOBAL_3 = 0;
int _GLOBAL_4 = 0;

// These start values hold only until Game's create resets the group, so a new flag of play needs
// its reset there as well as its definition here.
bool _GLOBAL_pause = false;
int _GLOBAL_steps = 0;
bool _GLOBAL_NOMUSIC = false;
bool _GLOBAL_COMPUTING = false;
float _GLOBAL_ARPOPITCH = 0.0f;
float _GLOBAL_ARPOPITCH2 = 0.0f;
bool _GLOBAL_WARPING = false;
bool _GLOBAL_VANTU = false;
bool _GLOBAL_DARKWORLD = false;
bool _GLOBAL_ZAZAZA = false;
std::string _GLOBAL_MODEOFTRAVEL;
int _GLOBAL_pastX = 0;
int _GLOBAL_pastY = 0;
bool _GLOBAL_PASTSELF = false;
bool _GLOBAL_RIGHT = false;
int _GLOBAL_GHOSTTIMER = 0;
bool _GLOBAL_GHOSTTERMINAL = false;
int _GLOBAL_DISSOLUTION = 0;
bool _GLOBAL_DISSOLUTION1 = false;
bool _GLOBAL_DISSOLUTION2 = false;
bool _GLOBAL_DISSOLUTION3 = false;
// Two parallel stacks: the entry at index i of one belongs to index i of the other, so every push
// and pop must touch both. The elements are unsigned, and GameControl::backOneRoomOrRestart casts
// them back to int32_t.
std::vector<unsigned int> _GLOBAL_ROOMS;
std::vector<unsigned int> _GLOBAL_POSITIONS;

// From here to _GLOBAL_t14 each variable has a place in PROGRESS_SLOTS; one added here but not
// there would be missed by code that walks the table.
int _GLOBAL_SCIENTIST1 = 0;
int _GLOBAL_SCIENTIST2 = 0;
int _GLOBAL_SCIENTIST3 = 0;
int _GLOBAL_SCIENTIST4 = 0;
int _GLOBAL_PIZZASLEFT = 0;
int _GLOBAL_pizza1 = 0, _GLOBAL_pizza2 = 0, _GLOBAL_pizza3 = 0, _GLOBAL_pizza4 = 0,
    _GLOBAL_pizza5 = 0, _GLOBAL_pizza6 = 0, _GLOBAL_pizza7 = 0, _GLOBAL_pizza8 = 0,
    _GLOBAL_pizza9 = 0, _GLOBAL_pizza10 = 0, _GLOBAL_pizza11 = 0, _GLOBAL_pizza12 = 0,
    _GLOBAL_pizza13 = 0, _GLOBAL_pizza14 = 0, _GLOBAL_pizza15 = 0, _GLOBAL_pizza16 = 0,
    _GLOBAL_pizza17 = 0, _GLOBAL_pizza18 = 0, _GLOBAL_pizza19 = 0, _GLOBAL_pizza20 = 0,
    _GLOBAL_pizza21 = 0, _GLOBAL_pizza22 = 0, _GLOBAL_pizza23 = 0, _GLOBAL_pizza24 = 0,
    _GLOBAL_pizza25 = 0, _GLOBAL_pizza26 = 0, _GLOBAL_pizza27 = 0, _GLOBAL_pizza28 = 0,
    _GLOBAL_pizza29 = 0, _GLOBAL_pizza30 = 0, _GLOBAL_pizza31 = 0, _GLOBAL_pizza32 = 0,
    _GLOBAL_pizza33 = 0, _GLOBAL_pizza34 = 0, _GLOBAL_pizza35 = 0, _GLOBAL_pizza36 = 0,
    _GLOBAL_pizza37 = 0, _GLOBAL_pizza38 = 0, _GLOBAL_pizza39 = 0, _GLOBAL_pizza40 = 0,
    _GLOBAL_pizza41 = 0, _GLOBAL_pizza42 = 0, _GLOBAL_pizza43 = 0, _GLOBAL_pizza44 = 0;
int _GLOBAL_t1 = 0, _GLOBAL_t2 = 0, _GLOBAL_t3 = 0, _GLOBAL_t4 = 0, _GLOBAL_t5 = 0, _GLOBAL_t6 = 0,
    _GLOBAL_t7 = 0, _GLOBAL_t8 = 0, _GLOBAL_t9 = 0, _GLOBAL_t10 = 0, _GLOBAL_t11 = 0,
    _GLOBAL_t12 = 0, _GLOBAL_t13 = 0, _GLOBAL_t14 = 0;

// The position in this table is the position in the save, so inserting or reordering entries would
// make existing saves load into the wrong variables. The 63 places are 4 + 1 + 44 + 14: scientist
// n sits at index n - 1, _GLOBAL_PIZZASLEFT at 4, pizza n at 4 + n and terminal n at 48 + n, so
// pizza 44 is at 48 and terminal 14 at 62. The pointers are const, the integers behind them are
// not.
int* const PROGRESS_SLOTS[PROGRESS_SLOT_COUNT] = {
    &_GLOBAL_SCIENTIST1, &_GLOBAL_SCIENTIST2, &_GLOBAL_SCIENTIST3, &_GLOBAL_SCIENTIST4,
    &_GLOBAL_PIZZASLEFT, &_GLOBAL_pizza1,     &_GLOBAL_pizza2,     &_GLOBAL_pizza3,
    &_GLOBAL_pizza4,     &_GLOBAL_pizza5,     &_GLOBAL_pizza6,     &_GLOBAL_pizza7,
    &_GLOBAL_pizza8,     &_GLOBAL_pizza9,     &_GLOBAL_pizza10,    &_GLOBAL_pizza11,
    &_GLOBAL_pizza12,    &_GLOBAL_pizza13,    &_GLOBAL_pizza14,    &_GLOBAL_pizza15,
    &_GLOBAL_pizza16,    &_GLOBAL_pizza17,    &_GLOBAL_pizza18,    &_GLOBAL_pizza19,
    &_GLOBAL_pizza20,    &_GLOBAL_pizza21,    &_GLOBAL_pizza22,    &_GLOBAL_pizza23,
    &_GLOBAL_pizza24,    &_GLOBAL_pizza25,    &_GLOBAL_pizza26,    &_GLOBAL_pizza27,
    &_GLOBAL_pizza28,    &_GLOBAL_pizza29,    &_GLOBAL_pizza30,    &_GLOBAL_pizza31,
    &_GLOBAL_pizza32,    &_GLOBAL_pizza33,    &_GLOBAL_pizza34,    &_GLOBAL_pizza35,
    &_GLOBAL_pizza36,    &_GLOBAL_pizza37,    &_GLOBAL_pizza38,    &_GLOBAL_pizza39,
    &_GLOBAL_pizza40,    &_GLOBAL_pizza41,    &_GLOBAL_pizza42,    &_GLOBAL_pizza43,
    &_GLOBAL_pizza44,    &_GLOBAL_t1,         &_GLOBAL_t2,         &_GLOBAL_t3,
    &_GLOBAL_t4,         &_GLOBAL_t5,         &_GLOBAL_t6,         &_GLOBAL_t7,
    &_GLOBAL_t8,         &_GLOBAL_t9,         &_GLOBAL_t10,        &_GLOBAL_t11,
    &_GLOBAL_t12,        &_GLOBAL_t13,        &_GLOBAL_t14,
};

// Null until sprites are chosen. draw_sprite and draw_sprite_ext skip a null sprite, but code that
// calls a method on one directly needs its own test.
Orvex::Sprite* _GLOBAL_sprite1 = nullptr;
Orvex::Sprite* _GLOBAL_sprite2 = nullptr;
Orvex::Sprite* _GLOBAL_sprite3 = nullptr;
Orvex::Sprite* _GLOBAL_sprite4 = nullptr;
Orvex::Sprite* _GLOBAL_sprite5 = nullptr;
Orvex::Sprite* _GLOBAL_sprite6 = nullptr;
Orvex::Sprite* _GLOBAL_sprite7 = nullptr;
Orvex::Sprite* _GLOBAL_sprite8 = nullptr;

// Sound ids are 0 (the first sound's id) until the loading scene assigns them.
double _GLOBAL_rope1 = 0, _GLOBAL_rope2 = 0, _GLOBAL_rope3 = 0, _GLOBAL_walk = 0,
       _GLOBAL_impact = 0, _GLOBAL_fanfare = 0, _GLOBAL_ooh = 0, _GLOBAL_type = 0, _GLOBAL_ok = 0,
       _GLOBAL_uhuh = 0, _GLOBAL_ope = 0, _GLOBAL_talk1 = 0, _GLOBAL_talk2 = 0, _GLOBAL_talk3 = 0,
       _GLOBAL_talk4 = 0, _GLOBAL_activate = 0, _GLOBAL_unlock = 0, _GLOBAL_doorway = 0,
       _GLOBAL_summon = 0, _GLOBAL_nommus = 0, _GLOBAL_twinkle = 0, _GLOBAL_crack = 0,
       _GLOBAL_glorp = 0, _GLOBAL_glorp1 = 0, _GLOBAL_glorp2 = 0, _GLOBAL_glorp3 = 0,
       _GLOBAL_glorp4 = 0, _GLOBAL_glorp5 = 0, _GLOBAL_ascend = 0, _GLOBAL_haunt = 0,
       _GLOBAL_ehh = 0, _GLOBAL_ghostahh = 0, _GLOBAL_ghosthha = 0, _GLOBAL_kowkvvw = 0,
       _GLOBAL_klshk = 0, _GLOBAL_kvvvohhh = 0, _GLOBAL_hum1 = 0, _GLOBAL_hum2 = 0,
       _GLOBAL_hum3 = 0, _GLOBAL_hum4 = 0, _GLOBAL_hum5 = 0, _GLOBAL_feed = 0, _GLOBAL_me = 0,
       _GLOBAL_u = 0, _GLOBAL_kno = 0, _GLOBAL_wut = 0, _GLOBAL_i = 0, _GLOBAL_luv = 0,
       _GLOBAL_pizza = 0, _GLOBAL_ii = 0, _GLOBAL_will = 0, _GLOBAL_eat = 0, _GLOBAL_all = 0,
       _GLOBAL_of = 0, _GLOBAL_the = 0, _GLOBAL_pi = 0, _GLOBAL_zza = 0, _GLOBAL_zaza = 0,
       _GLOBAL_bkroo = 0, _GLOBAL_vum = 0, _GLOBAL_la = 0, _GLOBAL_yeah = 0, _GLOBAL_beep = 0,
       _GLOBAL_hhh = 0, _GLOBAL_bleeahh = 0, _GLOBAL_hhaeelb = 0, _GLOBAL_arps = 0,
       _GLOBAL_arpo1 = 0, _GLOBAL_arpo2 = 0, _GLOBAL_arpo3 = 0, _GLOBAL_arpo4 = 0,
       _GLOBAL_arpo5 = 0, _GLOBAL_yum = 0;
// Zero is a real id here too, not a mark for "no sound", so a test against 0 cannot tell whether
// loading has happened.
double _GLOBAL_strangeclimes = 0, _GLOBAL_xstrangeclimes = 0, _GLOBAL_nodisguise = 0,
       _GLOBAL_sciencehymn = 0, _GLOBAL_xsciencehymn = 0, _GLOBAL_harmonyzone = 0,
       _GLOBAL_xharmonyzone = 0, _GLOBAL_roroomsoms = 0, _GLOBAL_xroroomsoms = 0,
       _GLOBAL_wordbirds = 0, _GLOBAL_xwordbirds = 0, _GLOBAL_pillpops = 0, _GLOBAL_xpillpops = 0,
       _GLOBAL_parents = 0, _GLOBAL_xparents = 0, _GLOBAL_songofvantu = 0, _GLOBAL_xsongofvantu = 0,
       _GLOBAL_ssspaceburial = 0, _GLOBAL_xssspaceburial = 0;

// Not every sound has a base frequency: _GLOBAL_rope1 and _GLOBAL_impact, for instance, have none.
// Until one is set it is 0, and any pitch computed as a multiple of it is 0 as well.
double _GLOBAL_walkFreq = 0, _GLOBAL_fanfareFreq = 0, _GLOBAL_oohFreq = 0, _GLOBAL_typeFreq = 0,
       _GLOBAL_talk1Freq = 0, _GLOBAL_talk2Freq = 0, _GLOBAL_talk3Freq = 0, _GLOBAL_talk4Freq = 0,
       _GLOBAL_unlockFreq = 0, _GLOBAL_glorpFreq = 0, _GLOBAL_hauntFreq = 0,
       _GLOBAL_kowkvvwFreq = 0, _GLOBAL_kvvvohhhFreq = 0, _GLOBAL_hum1Freq = 0,
       _GLOBAL_hum3Freq = 0, _GLOBAL_hum5Freq = 0, _GLOBAL_zazaFreq = 0, _GLOBAL_laFreq = 0,
       _GLOBAL_yeahFreq = 0, _GLOBAL_beepFreq = 0, _GLOBAL_hhhFreq = 0, _GLOBAL_bleeahhFreq = 0,
       _GLOBAL_hhaeelbFreq = 0, _GLOBAL_arpoFreq = 0, _GLOBAL_nodisguiseFreq = 0;

bool _GLOBAL_ENTERED_VANTU_FROM_QUORLS = false;
int _GLOBAL_VANTUroomtovisit = 0;
int __BETA_NEWTERMINAL = 0;
int __BETA_CONTROLMODE = 0;
int SCREENSHAKETIMER = 0;
int SCREENSHAKEVALUE = 0;

// All seven hold 0 until they are filled, so before that a query by any of them asks about the
// same input.
int QLINPUT_LEFT = 0;
int QLINPUT_RIGHT = 0;
int QLINPUT_KILL = 0;
int QLINPUT_ACTION = 0;
int QLINPUT_UP = 0;
int QLINPUT_DOWN = 0;
int QLINPUT_PAUSE = 0;

std::string qlkeyboard_lastchar;
int qlkeyboard_lastkey = 0;
// Not empty at the start, so a test for emptiness does not show whether anything has been typed
// before the first update.
std::string qlkeyboard_string = "llama";
