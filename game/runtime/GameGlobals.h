// Game-state globals: the one definition of every process-wide value the
// game shares between its subsystems (world switches, map position, progress
// slots, frame counters, runtime pointers). Plain data only, no
// accessors and no locks: everything runs on the main thread.
// Classes owned by other modules are only forward-declared here.
#pragma once

#include <string>
#include <vector>

namespace Orvex {
class Shader;
class Sprite;
}  // namespace Orvex
class GameControl;
class RoomScene;

// Program-wide runtime state. The program itself (__quorlsprogram) is known
// only on top of the layers.
extern GameControl* game;
extern int room;
extern RoomScene* __quorlsroom;
extern bool SCENE_IS_GAME;
extern bool BURRITO_GALAXY;
extern Orvex::Shader* megaShader;
extern Orvex::Shader* circleShader;
extern int circleprogram;

// Frame counters: the program's update advances them; a room's begin and
// Game's create zero them (reset_frame_counters).
extern unsigned int _QUORLSTICKER;
extern unsigned int _QUORLSTICKER_2;
extern unsigned int _QUORLSTICKER_3;
extern unsigned int _QUORLSTICKER_4;
extern unsigned int _QUORLSTICKER_5;
extern unsigned int _QUORLSTICKER_6;
extern unsigned int _QUORLSTICKER_7;
extern unsigned int _QUORLSTICKER_8;
extern unsigned int _QUORLSTICKER_9;
extern unsigned int _QUORLSTICKER_10;

// All ten to 0: at every room's begin and at the game's create.
void reset_frame_counters();

// World switches: booleans the world reads, strings that are saved and edited.
extern bool _GLOBAL_bombs;
extern bool _GLOBAL_waterfalls;
extern bool _GLOBAL_ladders;
extern bool _GLOBAL_ferry;
extern bool _GLOBAL_magic;
extern bool _GLOBAL_ghosts;
extern bool _GLOBAL_doors;
extern bool _GLOBAL_warp;
extern std::string _GLOBAL_SWITCH0;
extern std::string _GLOBAL_SWITCH1;
extern std::string _GLOBAL_SWITCH2;
extern std::string _GLOBAL_SWITCH3;
extern std::string _GLOBAL_SWITCH4;
extern std::string _GLOBAL_SWITCH5;
extern std::string _GLOBAL_SWITCH6;
extern std::string _GLOBAL_SWITCH7;

// The eight world switches in switch order, each its saved text and its
// boolean: the one list that saving, loading and the apps iterate.
constexpr int WORLD_SWITCH_COUNT = 8;
struct WorldSwitch {
    std::string* text;
    bool* on;
};
extern const WorldSwitch WORLD_SWITCHES[WORLD_SWITCH_COUNT];

// Sets each switch's boolean from its text: true exactly when it is "TRUE".
void world_switches_from_texts();

// Map position, edge flags, player name and the four shared numbers.
extern int _GLOBAL_x;
extern int _GLOBAL_y;
extern bool _GLOBAL_LEFT;
extern bool _GLOBAL_UP;
extern bool _GLOBAL_DOWN;
extern std::string _GLOBAL_PlayerName;
extern int _GLOBAL_1;
extern int _GLOBAL_2;
extern int _GLOBAL_3;
extern int _GLOBAL_4;

// Mode flags and counters of play (not saved). Game's create resets every
// one; below each, who else writes it.
extern bool _GLOBAL_pause;
//   Game's step: the pause key sets it, any other key clears it.
extern int _GLOBAL_steps;
//   Game's step: one more a step.
extern bool _GLOBAL_NOMUSIC;
//   nothing else sets it.
extern bool _GLOBAL_COMPUTING;
//   set: the player (a computer, telephone or scientist activated), the
//   pizza prize; cleared: the terminals, the telephone call, the speeches,
//   the blackout's end, the operating system's call and the launcher.
extern float _GLOBAL_ARPOPITCH;
//   the blackout: raised by its blocks, back to 1 at its end.
extern float _GLOBAL_ARPOPITCH2;
//   the blackout's blocks and the dimension door.
extern bool _GLOBAL_WARPING;
//   set: the player's warp start; cleared: the warp's end, the kill key,
//   every room's begin, a glitch warp whose route ends the warp.
extern bool _GLOBAL_VANTU;
//   set: the glitch warp from room 7 to room 35; cleared: the operating
//   system's call object once it has shown its message.
extern bool _GLOBAL_DARKWORLD;
//   set: the dimension door; cleared: the dimension door, the blackout's
//   end, a spawn marker and Game's room change.
extern bool _GLOBAL_ZAZAZA;
//   set: the final science speech.
extern std::string _GLOBAL_MODEOFTRAVEL;
//   the player (walking, hookshot, ferry), the hookshot and the instant
//   shot, the magic block, the dimension door.
extern int _GLOBAL_pastX;
extern int _GLOBAL_pastY;
//   both: a death of the player, the kill key.
extern bool _GLOBAL_PASTSELF;
//   set: a death of the player, the kill key; cleared: the room's begin
//   when it shows the past self.
extern bool _GLOBAL_RIGHT;
//   a death of the player, the kill key.
extern int _GLOBAL_GHOSTTIMER;
//   a closing terminal sets 30; Game's step counts it down.
extern bool _GLOBAL_GHOSTTERMINAL;
//   set: a console's travel to a hidden room; cleared: Game's step outside
//   the hidden rooms.
extern int _GLOBAL_DISSOLUTION;
extern bool _GLOBAL_DISSOLUTION1;
extern bool _GLOBAL_DISSOLUTION2;
extern bool _GLOBAL_DISSOLUTION3;
//   all four: a console's travel to a hidden room, the first time each.
extern std::vector<unsigned int> _GLOBAL_ROOMS;      // room history, top last
extern std::vector<unsigned int> _GLOBAL_POSITIONS;  // entry positions, in step
//   both: the player pushes them once it moves off; a death in the spawn
//   grace and the kill key pop them.

// Progress values (saved, in this order, in the progress file and the save
// record). Their marker values are in Markers.h.
extern int _GLOBAL_SCIENTIST1;
extern int _GLOBAL_SCIENTIST2;
extern int _GLOBAL_SCIENTIST3;
extern int _GLOBAL_SCIENTIST4;
extern int _GLOBAL_PIZZASLEFT;
extern int _GLOBAL_pizza1, _GLOBAL_pizza2, _GLOBAL_pizza3, _GLOBAL_pizza4, _GLOBAL_pizza5,
    _GLOBAL_pizza6, _GLOBAL_pizza7, _GLOBAL_pizza8, _GLOBAL_pizza9, _GLOBAL_pizza10,
    _GLOBAL_pizza11, _GLOBAL_pizza12, _GLOBAL_pizza13, _GLOBAL_pizza14, _GLOBAL_pizza15,
    _GLOBAL_pizza16, _GLOBAL_pizza17, _GLOBAL_pizza18, _GLOBAL_pizza19, _GLOBAL_pizza20,
    _GLOBAL_pizza21, _GLOBAL_pizza22, _GLOBAL_pizza23, _GLOBAL_pizza24, _GLOBAL_pizza25,
    _GLOBAL_pizza26, _GLOBAL_pizza27, _GLOBAL_pizza28, _GLOBAL_pizza29, _GLOBAL_pizza30,
    _GLOBAL_pizza31, _GLOBAL_pizza32, _GLOBAL_pizza33, _GLOBAL_pizza34, _GLOBAL_pizza35,
    _GLOBAL_pizza36, _GLOBAL_pizza37, _GLOBAL_pizza38, _GLOBAL_pizza39, _GLOBAL_pizza40,
    _GLOBAL_pizza41, _GLOBAL_pizza42, _GLOBAL_pizza43, _GLOBAL_pizza44;
extern int _GLOBAL_t1, _GLOBAL_t2, _GLOBAL_t3, _GLOBAL_t4, _GLOBAL_t5, _GLOBAL_t6, _GLOBAL_t7,
    _GLOBAL_t8, _GLOBAL_t9, _GLOBAL_t10, _GLOBAL_t11, _GLOBAL_t12, _GLOBAL_t13, _GLOBAL_t14;

// The 63 progress globals in saved order (scientists, story counter, pizzas,
// terminals), for code that walks them all.
constexpr int PROGRESS_SLOT_COUNT = 63;
extern int* const PROGRESS_SLOTS[PROGRESS_SLOT_COUNT];

// Eight random atlas sprites for the glitch objects.
extern Orvex::Sprite* _GLOBAL_sprite1;
extern Orvex::Sprite* _GLOBAL_sprite2;
extern Orvex::Sprite* _GLOBAL_sprite3;
extern Orvex::Sprite* _GLOBAL_sprite4;
extern Orvex::Sprite* _GLOBAL_sprite5;
extern Orvex::Sprite* _GLOBAL_sprite6;
extern Orvex::Sprite* _GLOBAL_sprite7;
extern Orvex::Sprite* _GLOBAL_sprite8;

// The sound ids and base frequencies are globals too, defined here and
// declared a family a header (SoundIds*.h), so that a new sound compiles its
// family's players and not every reader of this header.

// Operating-system and title-scene settings.
extern bool _GLOBAL_ENTERED_VANTU_FROM_QUORLS;
extern int _GLOBAL_VANTUroomtovisit;
extern int __BETA_NEWTERMINAL;
extern int __BETA_CONTROLMODE;
// A screen-shake request and its magnitude: part of the shared state, though
// nothing writes or reads them; the room's screenShake shakes the screen.
extern int SCREENSHAKETIMER;
extern int SCREENSHAKEVALUE;

// Logical-input slots, filled by the program's begin.
extern int QLINPUT_LEFT;
extern int QLINPUT_RIGHT;
extern int QLINPUT_KILL;
extern int QLINPUT_ACTION;
extern int QLINPUT_UP;
extern int QLINPUT_DOWN;
extern int QLINPUT_PAUSE;

// Keyboard copies, refreshed by the program's update.
extern std::string qlkeyboard_lastchar;
extern int qlkeyboard_lastkey;
extern std::string qlkeyboard_string;  // "llama" until the first update

// The room-name table (roomnames, maxsetroomnum) is defined in RoomNames.h.
