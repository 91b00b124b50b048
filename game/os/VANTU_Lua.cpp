// Script bindings. See VANTU_Lua.h.
// Integer arguments are read as numbers, truncated and clamped to the int
// range before any narrowing; text arguments must be strings or numbers.
// Cell and pixel arguments are clamped further, to a range a screen can use,
// so the text UI's pixel arithmetic cannot overflow and no call loops over
// more cells than a few screens hold.
#include "VANTU_Lua.h"

#include <lua5.2/lua.hpp>

#include <climits>
#include <cmath>
#include <iterator>
#include <string>

#include "GameGlobals.h"
#include "Orvex-SpriteBatch.h"
#include "QuorlsSound.h"
#include "VANTU.h"
#include "VANTUAPP.h"
#include "VANTU_437.h"
#include "VANTU_API.h"
#include "VANTU_Effects.h"
#include "VANTU_ScriptBudget.h"
#include "VANTU_ScriptFill.h"
#include "VANTU_ScriptTriangle.h"

namespace {

// What a binding costs the running call: a call into the game (a sound
// call reaches the audio library), a byte of text copied, and each vertex
// drawn, since the batch lives outside the script's memory cap. Charged
// without raising: the call fails at its next instruction. What a draw
// costs the renderer is charged apart, to the frame (VANTU_ScriptFill.h).
constexpr long long CALL_UNITS = 50;
constexpr long long SOUND_CALL_UNITS = 500;
// A title, measured: the game logs its length and builds the bar's text
// (300,000 TITLE('x') take 6.5 frames of 30 clears, about 80 units each
// beside a plain loop's instructions).
constexpr long long TITLE_CALL_UNITS = 80;
constexpr long long VERTEX_UNITS = 20;
// A pixel row that TRIANGLE looks along for a pixel centre inside.
constexpr long long TRIANGLE_ROW_UNITS = 4;

void charge(lua_State* L, long long units) { noteScriptWork(L, scriptCallBudget(), units); }

int batchVertices() { return __437_BATCH ? __437_BATCH->getVertexCount() : 0; }

// Charges the drawing to the call's budget and what it costs the renderer to
// the frame's fill allowance, which takes it whole or not at all; answers
// `results`. Once the frame's draws are dropped, the bindings that answer
// nothing (RECT, CLEAR, TRIANGLE) no longer draw at all.
int chargedDrawing(lua_State* L, int verticesBefore, int results) {
    const int after = batchVertices();
    charge(L, CALL_UNITS + VERTEX_UNITS * (after - verticesBefore));
    if (after > verticesBefore &&
        !takeScriptFill(drawCost(__437_BATCH->getVertices(), verticesBefore, after)))
        __437_BATCH->dropFrom(verticesBefore);
    return results;
}

int argCount(lua_State* L) { return lua_gettop(L); }

int intArg(lua_State* L, int index) {
    int isNumber = 0;
    lua_Number n = lua_tonumberx(L, index, &isNumber);
    if (!isNumber || std::isnan(n)) return 0;
    if (n <= (lua_Number)INT_MIN) return INT_MIN;
    if (n >= (lua_Number)INT_MAX) return INT_MAX;
    return (int)n;
}

// A string or a number (as its text); anything else is a wrong argument.
bool textArg(lua_State* L, int index, std::string& out) {
    int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return false;
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    if (text == nullptr) return false;
    charge(L, (long long)length / 4);
    out.assign(text, length);
    return true;
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The app area is 32 x 45 cells; positions keep a margin of screens around
// it and sizes reach across the whole range.
constexpr int CELL_RANGE = 400;

int cellArg(lua_State* L, int index) { return clampInt(intArg(L, index), -CELL_RANGE, CELL_RANGE); }

int cellSizeArg(lua_State* L, int index) {
    return clampInt(intArg(L, index), -2 * CELL_RANGE, 2 * CELL_RANGE);
}

// Triangle corners in pixels: exact in float, far past any screen.
int pixelArg(lua_State* L, int index) { return clampInt(intArg(L, index), -1000000, 1000000); }

// A script's triangle: nothing when it covers no pixel centre of the layer,
// as given within the guard band, else the polygon it leaves inside the band.
void scriptTriangle(lua_State* L) {
    using namespace scripttriangle;
    const int x1 = pixelArg(L, 1), y1 = pixelArg(L, 2), x2 = pixelArg(L, 3), y2 = pixelArg(L, 4),
              x3 = pixelArg(L, 5), y3 = pixelArg(L, 6);
    Point corners[MAX_CUT_CORNERS] = {
        {(double)x1, (double)y1}, {(double)x2, (double)y2}, {(double)x3, (double)y3}};
    int rowsLooked = 0;
    const bool covers = coversPixelCentre(corners, rowsLooked);
    charge(L, TRIANGLE_ROW_UNITS * rowsLooked);
    if (!covers) return;
    if (insideGuardBand(corners)) {
        _TRIANGLE(x1, y1, x2, y2, x3, y3);
        return;
    }
    const int n = clipToBox(corners, 3, GUARD_BAND);
    float xy[2 * MAX_CUT_CORNERS];
    for (int i = 0; i < n; ++i) {
        xy[2 * i] = (float)corners[i].x;
        xy[2 * i + 1] = (float)corners[i].y;
    }
    _POLYGON(xy, n);
}

// Text drawn from a cell argument: past 2 CELL_RANGE characters it lies
// beyond every screen, so it is cut there.
bool screenTextArg(lua_State* L, int index, std::string& out) {
    if (!textArg(L, index, out)) return false;
    if (out.size() > 2 * CELL_RANGE) out.resize(2 * CELL_RANGE);
    return true;
}

// 10 v (+ 10).
int cellsToPixels(int v, int extra) { return 10 * v + extra; }

// A sound effect id, 0 to VANTU_EFFECT_COUNT - 1; -1 for anything else.
int effectArg(lua_State* L, int index) {
    int id = intArg(L, index);
    return id >= 0 && id < VANTU_EFFECT_COUNT ? id : -1;
}

// The shared-cartridge values a script reads and writes, by key.
struct CartValue {
    const char* key;
    std::string* text;  // text values
    int* number;        // integer values, clamped to 0..limit on write
    int limit;
};

const CartValue CART_VALUES[] = {
    {"SWITCH0", &_GLOBAL_SWITCH0, nullptr, 0},
    {"SWITCH1", &_GLOBAL_SWITCH1, nullptr, 0},
    {"SWITCH2", &_GLOBAL_SWITCH2, nullptr, 0},
    {"SWITCH3", &_GLOBAL_SWITCH3, nullptr, 0},
    {"SWITCH4", &_GLOBAL_SWITCH4, nullptr, 0},
    {"SWITCH5", &_GLOBAL_SWITCH5, nullptr, 0},
    {"SWITCH6", &_GLOBAL_SWITCH6, nullptr, 0},
    {"SWITCH7", &_GLOBAL_SWITCH7, nullptr, 0},
    {"PLAYERNAME", &_GLOBAL_PlayerName, nullptr, 0},
    {"MAPX", nullptr, &_GLOBAL_x, 1023},
    {"MAPY", nullptr, &_GLOBAL_y, 1023},
    {"MISC0", nullptr, &_GLOBAL_1, 65535},
    {"MISC1", nullptr, &_GLOBAL_2, 65535},
    {"MISC2", nullptr, &_GLOBAL_3, 65535},
    {"MISC3", nullptr, &_GLOBAL_4, 65535},
    {"ROOM", nullptr, &_GLOBAL_VANTUroomtovisit, 65535},
};

const CartValue* findCartValue(const std::string& key) {
    for (const CartValue& value : CART_VALUES)
        if (key == value.key) return &value;
    return nullptr;
}

}  // namespace

static int LUA_TITLE(lua_State* L) {
    const int before = batchVertices();
    std::string text;
    charge(L, TITLE_CALL_UNITS - CALL_UNITS);
    if (argCount(L) == 1 && textArg(L, 1, text)) _TITLE(text);
    return chargedDrawing(L, before, 0);
}

static int LUA_RECT(lua_State* L) {
    const int before = batchVertices();
    if (argCount(L) == 4 && !scriptFillDropping())
        _RECT(cellArg(L, 1), cellArg(L, 2), cellSizeArg(L, 3), cellSizeArg(L, 4));
    return chargedDrawing(L, before, 0);
}

static int LUA_CLEAR(lua_State* L) {
    const int before = batchVertices();
    if (argCount(L) == 0 && !scriptFillDropping()) _CLEAR();
    return chargedDrawing(L, before, 0);
}

static int LUA_COLOR(lua_State* L) {
    charge(L, CALL_UNITS);
    if (argCount(L) == 1) _COLOR((unsigned)intArg(L, 1));
    if (argCount(L) == 2) _COLOR((unsigned)intArg(L, 1), (unsigned)intArg(L, 2));
    return 0;
}

static int LUA_ACTIVECOLOR(lua_State* L) {
    charge(L, CALL_UNITS);
    if (argCount(L) == 1) _ACTIVECOLOR((unsigned)intArg(L, 1));
    if (argCount(L) == 2) _ACTIVECOLOR((unsigned)intArg(L, 1), (unsigned)intArg(L, 2));
    return 0;
}

static int LUA_TEXT(lua_State* L) {
    const int before = batchVertices();
    std::string text;
    if (argCount(L) != 3 || !screenTextArg(L, 3, text)) return chargedDrawing(L, before, 0);
    lua_pushboolean(L, _TEXT(cellArg(L, 1), cellArg(L, 2), text));
    return chargedDrawing(L, before, 1);
}

static int LUA_BUTTON(lua_State* L) {
    const int before = batchVertices();
    std::string label;
    if (argCount(L) != 5 || !screenTextArg(L, 5, label)) return chargedDrawing(L, before, 0);
    lua_pushboolean(
        L, _BUTTON(cellArg(L, 1), cellArg(L, 2), cellSizeArg(L, 3), cellSizeArg(L, 4), label));
    return chargedDrawing(L, before, 1);
}

static int LUA_CHECKBOX(lua_State* L) {
    const int before = batchVertices();
    std::string label;
    if (argCount(L) != 5 || !screenTextArg(L, 3, label)) return chargedDrawing(L, before, 0);
    bool tapped = _CHECKBOX(cellArg(L, 1), cellArg(L, 2), label, lua_toboolean(L, 4) != 0,
                            lua_toboolean(L, 5) != 0);
    lua_pushboolean(L, tapped);
    return chargedDrawing(L, before, 1);
}

static int LUA_TRIANGLE(lua_State* L) {
    const int before = batchVertices();
    if (argCount(L) == 6 && !scriptFillDropping()) scriptTriangle(L);
    return chargedDrawing(L, before, 0);
}

static int LUA_EXIT(lua_State* L) {
    charge(L, CALL_UNITS);
    if (argCount(L) == 0 && VANTUINSTANCE && VANTUINSTANCE->currentApp)
        VANTUINSTANCE->currentApp->_EXIT();
    return 0;
}

static int LUA_INPUT(lua_State* L) {
    charge(L, CALL_UNITS);
    if (argCount(L) != 4) return 0;
    lua_pushboolean(L, _INPUT(cellArg(L, 1), cellArg(L, 2), cellSizeArg(L, 3), cellSizeArg(L, 4)));
    return 1;
}

static int LUA_TOUCH(lua_State* L) {
    charge(L, CALL_UNITS);
    if (argCount(L) != 4) return 0;
    lua_pushboolean(
        L, _TOUCH(cellsToPixels(cellArg(L, 1), 0), cellsToPixels(cellArg(L, 2), 0),
                  cellsToPixels(cellSizeArg(L, 3), 10), cellsToPixels(cellSizeArg(L, 4), 10)));
    return 1;
}

static int LUA_AUDIOPLAY(lua_State* L) {
    charge(L, SOUND_CALL_UNITS);
    int id = argCount(L) == 1 ? effectArg(L, 1) : -1;
    if (id >= 0) ss_playsound(id);
    return 0;
}

static int LUA_AUDIOISPLAYING(lua_State* L) {
    charge(L, SOUND_CALL_UNITS);
    if (argCount(L) != 2) return 0;
    int id = effectArg(L, 1);
    if (id >= 0)
        lua_pushnumber(L, ss_isplaying(id));
    else
        lua_pushboolean(L, 0);
    return 1;
}

static int LUA_AUDIOSTOP(lua_State* L) {
    charge(L, SOUND_CALL_UNITS);
    int id = argCount(L) == 1 ? effectArg(L, 1) : -1;
    if (id >= 0) ss_stopsound(id);
    return 0;
}

static int LUA_AUDIOLOOP(lua_State* L) {
    charge(L, SOUND_CALL_UNITS);
    int id = argCount(L) == 1 ? effectArg(L, 1) : -1;
    if (id >= 0) ss_loopsound(id);
    return 0;
}

static int LUA_AUDIOSETFREQ(lua_State* L) {
    charge(L, SOUND_CALL_UNITS);
    int id = argCount(L) == 2 ? effectArg(L, 1) : -1;
    if (id >= 0) ss_setfreq(id, lua_tonumberx(L, 2, nullptr));
    return 0;
}

static int LUA_AUDIOGETFREQ(lua_State* L) {
    charge(L, SOUND_CALL_UNITS);
    if (argCount(L) != 1) return 0;
    int id = effectArg(L, 1);
    lua_pushnumber(L, id >= 0 ? ss_getfreq(id) : 0);
    return 1;
}

static int LUA_VANTUSET(lua_State* L) {
    charge(L, CALL_UNITS);
    std::string key;
    if (argCount(L) != 2 || !textArg(L, 1, key)) return 0;
    const CartValue* value = findCartValue(key);
    if (value == nullptr) return 0;
    if (value->text) {
        std::string text;
        if (textArg(L, 2, text)) *value->text = text;
    } else {
        *value->number = clampInt(intArg(L, 2), 0, value->limit);
    }
    return 0;
}

static int LUA_VANTUGET(lua_State* L) {
    charge(L, CALL_UNITS);
    std::string key;
    if (argCount(L) != 1 || !textArg(L, 1, key)) return 0;
    const CartValue* value = findCartValue(key);
    if (value == nullptr)
        lua_pushinteger(L, 0);
    else if (value->text)
        lua_pushstring(L, value->text->c_str());
    else
        lua_pushinteger(L, *value->number);
    return 1;
}

namespace {

struct Binding {
    const char* name;
    lua_CFunction function;
};

const Binding BINDINGS[] = {
    {"TITLE", LUA_TITLE},
    {"RECT", LUA_RECT},
    {"CLEAR", LUA_CLEAR},
    {"COLOR", LUA_COLOR},
    {"ACTIVECOLOR", LUA_ACTIVECOLOR},
    {"TEXT", LUA_TEXT},
    {"BUTTON", LUA_BUTTON},
    {"CHECKBOX", LUA_CHECKBOX},
    {"TRIANGLE", LUA_TRIANGLE},
    {"EXIT", LUA_EXIT},
    {"INPUT", LUA_INPUT},
    {"TOUCH", LUA_TOUCH},
    {"AUDIOPLAY", LUA_AUDIOPLAY},
    {"AUDIOISPLAYING", LUA_AUDIOISPLAYING},
    {"AUDIOSTOP", LUA_AUDIOSTOP},
    {"AUDIOLOOP", LUA_AUDIOLOOP},
    {"AUDIOSETFREQ", LUA_AUDIOSETFREQ},
    {"AUDIOGETFREQ", LUA_AUDIOGETFREQ},
    {"VANTUSET", LUA_VANTUSET},
    {"VANTUGET", LUA_VANTUGET},
};

}  // namespace

const int VANTU_BINDING_COUNT = static_cast<int>(std::size(BINDINGS));

const char* vantuBindingName(int index) {
    return index >= 0 && index < VANTU_BINDING_COUNT ? BINDINGS[index].name : nullptr;
}

void registerVantuBindings(lua_State* L) {
    for (const Binding& binding : BINDINGS) {
        lua_pushcclosure(L, binding.function, 0);
        lua_setglobal(L, binding.name);
    }
}
