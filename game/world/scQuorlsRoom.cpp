// The room scene as the world puts it together: loading (room file, object
// factory, player placement), the passes over the entity list, the debug
// editing and console key, and the render (shake, tiles, dark world,
// entities, warp grid). The tiles, the list and the queries are RoomScene's.
// Depends on the engine, the game globals, Game, the sprites, the sound bank
// and the object classes it places. The log lines are the game's own; every
// frame prints a few.
#include "scQuorlsRoom.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "AllSprites.h"
#include "Entity.h"
#include "Game.h"
#include "GameGlobals.h"
#include "GlobalFunctions.h"
#include "ObjectFactory.h"
#include "ObjectKinds.h"
#include "Orvex-Buffer.h"
#include "Orvex-GL.h"
#include "Orvex-Hitbox.h"
#include "Orvex-KeyboardInput.h"
#include "Orvex-MouseInput.h"
#include "Orvex-Quicky.h"
#include "Orvex-Renderer.h"
#include "Orvex-Shader.h"
#include "Orvex-Sprite.h"
#include "Orvex-WallTime.h"
#include "QUORLSSSprogram.h"
#include "QuorlsSound.h"
#include "Randomizer.h"
#include "RoomNames.h"
#include "SoundIdsWaterfalls.h"
#include "TileDrawing.h"
#include "TileKinds.h"
#include "VANTU.h"
#include "obj_VANTUatlas.h"
#include "obj_ferry.h"
#include "obj_instantshot.h"
#include "obj_magic.h"
#include "obj_pastSelf.h"
#include "obj_player.h"
#include "obj_terminal.h"

namespace {

// Reading a room file stops after about a second. The clock is read only
// every LOAD_CLOCK_STRIDE records: a read per record cost more than the
// records themselves.
constexpr std::chrono::steady_clock::duration LOAD_TIME_LIMIT = std::chrono::seconds(1);
constexpr unsigned LOAD_CLOCK_STRIDE = 256;

bool worldActive() { return !VANTUINSTANCE || VANTUINSTANCE->worldActive; }

void drawAt(Orvex::Sprite* sprite, float x, float y) {
    if (!sprite) return;
    sprite->setPosition(x, y);
    sprite->draw();
}

// One of a and -b, a and b drawn first: the shake offset of one axis.
int shakeOffset(int magnitude) {
    const int a = static_cast<int>(std::round(randomf(magnitude)));
    const int b = -static_cast<int>(std::round(randomf(magnitude)));
    return randomi(2) == 0 ? a : b;
}

int floorTenAbs(int value) { return std::abs(static_cast<int>(std::floor(value / 10.0)) * 10); }

obj_player* newPlayerAt(scQuorlsRoom* room, int x, int y) {
    obj_player* player = new obj_player(room);
    instance_create(static_cast<float>(x), static_cast<float>(y), player);
    if (game) game->player = player;
    return player;
}

void newBoatCarrying(scQuorlsRoom* room, obj_player* player, int x, int y) {
    obj_ferry* boat = new obj_ferry(room);
    instance_create(static_cast<float>(x), static_cast<float>(y), boat);
    player->travel = 1;
    boat->occupied = 1;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

scQuorlsRoom::scQuorlsRoom(Orvex::Program* program) : RoomScene(program) {}

scQuorlsRoom::scQuorlsRoom() : scQuorlsRoom(nullptr) {}

scQuorlsRoom::~scQuorlsRoom() {
    // end() has normally emptied everything already; what is left is freed
    // here, where Game still hears of each entity.
    freeEveryEntity(false);
}

void scQuorlsRoom::begin() {
    startLoading();
    loadRoomFile();
    startWaterfallSound();
    logEntities();
    reset_frame_counters();
    placeArrival();
    printf("destroyedEntities.size() = %u\n", static_cast<unsigned>(destroyedEntities.size()));
}

// An empty room of this index, the current one, with no warp or shake.
void scQuorlsRoom::startLoading() {
    if (__quorlsprogram) __quorlsprogram->currentRoom = id;

    emptyForLoading();
    SCENE_IS_GAME = true;
    waterfall = 0;
    _GLOBAL_WARPING = false;
    SHAKE_X = 0;
    SHAKE_Y = 0;

    __quorlsroom = this;
    room = static_cast<int>(id);
}

// The room file's records, each a tile or an object, until its end record,
// the end of its data or the load's time limit.
void scQuorlsRoom::loadRoomFile() {
    Orvex::Buffer* data = BufferFromRoom(room_get_name(id));
    if (data) {
        const auto started = Orvex::steadyNow();
        for (unsigned records = 0;; ++records) {
            if (records % LOAD_CLOCK_STRIDE == 0 && Orvex::steadyNow() - started > LOAD_TIME_LIMIT)
                break;
            // A file that ends without its end record stops here, at the end
            // of its data, instead of reading zeros.
            if (data->getlength() - data->getcursor() < 2) {
                puts("room file ends without an end record");
                break;
            }
            const unsigned short kind = data->readuint16();
            if (kind == KIND_NONE) break;
            if (data->getlength() - data->getcursor() < 4) {
                puts("room file ends inside a record");
                break;
            }
            const short x = data->readint16();
            const short y = data->readint16();
            placeRecord(kind, x, y);
        }
    }
    puts("about to delete roomdata");
    delete data;
}

void scQuorlsRoom::placeRecord(unsigned short kind, short x, short y) {
    if (kind >= TILE_EMPTY) {
        setTile(x, y, kind);
        if (kind == TILE_GRAVE) {
            printf("GRAVE! %i %i\n", x, y);
        } else if (kind >= TILE_MULDER0 && kind <= TILE_MULDER11) {
            printf("MULDERTILE! %i %i\n", x, y);
        } else if (kind == TILE_WATERFALL || kind == TILE_SLIMEFALL) {
            waterfall = 1;
        }
    } else if (object_kind_built(kind)) {
        if (kind == KIND_PLAYER1) {
            hasEntryZeroMarker = true;
            entryZeroMarkerX = x;
            entryZeroMarkerY = y;
        }
        Entity* object = createObjectOfKind(kind, this);
        if (object) instance_create(x, y, object);
    }
}

// A room with a waterfall twinkles while the switch is on.
void scQuorlsRoom::startWaterfallSound() {
    if (!_GLOBAL_waterfalls) {
        waterfall = 0;
    } else if (waterfall) {
        ss_loopsound(_GLOBAL_twinkle);
    }
}

void scQuorlsRoom::logEntities() {
    puts("----Entities:----");
    for (Entity* e = head; e; e = e->next)
        printf("\t%" PRIXPTR "\n", reinterpret_cast<uintptr_t>(e));
    puts("-----------------");
}

// The player of an arrival across an edge, with what carries it, and the
// past self; an arrival inside solid ground moved to the entry-0 marker.
void scQuorlsRoom::placeArrival() {
    playerCreateX();
    playerCreateY();
    unburyArrival();
}

void scQuorlsRoom::end() { freeEveryEntity(true); }

void scQuorlsRoom::onClose() {}

Entity* scQuorlsRoom::makeObjectOfKind(unsigned short kind) {
    return createObjectOfKind(kind, this);
}

void scQuorlsRoom::entityFreed(Entity* entity) {
    if (game) game->onEntityFreed(entity);
}

// Emptying a grave frees its ghost and every player it held.
void scQuorlsRoom::graveEmptied(short x, short y) {
    Entity* ghost = instance_nearest(x * 10 + 5.0f, y * 10 + 5.0f, KIND_GHOST);
    if (ghost) ghost->instance_destroy();
    if (instance_exists(KIND_PLAYER)) {
        for (Entity* e = head; e; e = e->next)
            if (e->kind == KIND_PLAYER) static_cast<obj_player*>(e)->ghost = 0;
    }
}

// ---------------------------------------------------------------- placement

void scQuorlsRoom::playerCreateX() {
    if (_GLOBAL_PASTSELF) {
        _GLOBAL_PASTSELF = false;
        instance_create(static_cast<float>(_GLOBAL_pastX), static_cast<float>(_GLOBAL_pastY),
                        new obj_pastSelf(this));
    }
    if (_GLOBAL_UP || _GLOBAL_DOWN) return;
    const int entry = game ? game->entryPosition : -1;
    const int r = floorTenAbs(_GLOBAL_y);
    switch (entry) {
        case ENTRY_WALKING_ACROSS:
            newPlayerAt(this, _GLOBAL_LEFT ? _GLOBAL_x + 320 : _GLOBAL_x - 320, _GLOBAL_y);
            break;
        case ENTRY_BY_MAGIC_BLOCK:
            if (_GLOBAL_LEFT) {
                newPlayerAt(this, 315, _GLOBAL_y);
                instance_create(310.0f, static_cast<float>(r), new obj_magic(this));
            } else {
                newPlayerAt(this, 5, _GLOBAL_y);
                instance_create(0.0f, static_cast<float>(r), new obj_magic(this));
            }
            break;
        case ENTRY_BY_BOAT_OR_HOOK:
            if (!_GLOBAL_LEFT) {
                obj_player* player = newPlayerAt(this, 0, _GLOBAL_y + 1);
                newBoatCarrying(this, player, -5, r);
            } else if (hasEntryZeroMarker) {
                // No boat comes in from the right. Reached by a death or the
                // kill key after a boat arrival wrapped through a left edge:
                // without a player here nothing could leave the room again.
                puts("no boat arrives from the right: the player starts at the entry-0 marker");
                newPlayerAt(this, entryZeroMarkerX + 5, entryZeroMarkerY + 5);
            }
            break;
        default: break;
    }
}

void scQuorlsRoom::playerCreateY() {
    const int entry = game ? game->entryPosition : -1;
    switch (entry) {
        case ENTRY_WALKING_ACROSS:
            if (_GLOBAL_DOWN) {
                newPlayerAt(this, _GLOBAL_x, 5);
            } else if (_GLOBAL_UP) {
                newPlayerAt(this, _GLOBAL_x, _GLOBAL_y + 480);
            }
            break;
        case ENTRY_BY_MAGIC_BLOCK:
            if (_GLOBAL_DOWN) {
                newPlayerAt(this, _GLOBAL_x, 5);
            } else if (_GLOBAL_UP) {
                newPlayerAt(this, _GLOBAL_x, 480);
                instance_create(static_cast<float>(floorTenAbs(_GLOBAL_x)), 480.0f,
                                new obj_magic(this));
            }
            break;
        case ENTRY_BY_BOAT_OR_HOOK:
            if (_GLOBAL_UP) {
                obj_player* player = newPlayerAt(this, _GLOBAL_x, 480);
                player->jump = 1;
                player->reel = 1;
                instance_create(static_cast<float>(_GLOBAL_x), 470.0f, new obj_instantshot(this));
            } else if (_GLOBAL_DOWN) {
                obj_player* player = newPlayerAt(this, _GLOBAL_x, 6);
                newBoatCarrying(this, player, _GLOBAL_x - 5, 2);
            }
            break;
        default: break;
    }
}

// A warp's end can throw the player across an edge at any height: under the
// bottom of a room, into the ceiling of the room below, or past a side, into
// a wall or with its feet in the floor of the next room. There it could
// neither walk nor fall, and a death or the kill key would rebuild it in the
// same place; it starts at the entry-0 marker instead, on foot, without the
// boat it may have come with. A walker from below (a warp's end over the
// top of a room whose top restarts it) lands 480 pixels lower, in the
// floor: where the ground's inner part or water kills it, the death's way
// back starts it at that marker already; elsewhere it is moved there too.
// Other arrivals from below, and by block or boat across a side, go on by
// the hook, block or boat that brought them.
void scQuorlsRoom::unburyArrival() {
    const int entry = game ? game->entryPosition : -1;
    const bool fromAbove = entersAcrossAnEdge(entry) && _GLOBAL_DOWN;
    const bool walkedInSideways = entry == ENTRY_WALKING_ACROSS && !_GLOBAL_UP && !_GLOBAL_DOWN;
    const bool walkedUp = entry == ENTRY_WALKING_ACROSS && _GLOBAL_UP && !_GLOBAL_DOWN;
    if (!(fromAbove || walkedInSideways || walkedUp) || !hasEntryZeroMarker) return;
    for (Entity* e = head; e; e = e->next) {
        if (e->kind != KIND_PLAYER || e->destroyed) continue;
        auto* player = static_cast<obj_player*>(e);
        const float x = player->x, y = player->y;
        const bool inside =
            player->collision_rectangle(x - 1, y - 1, x + 1, y + 1, TILECLASS_SOLID) != nullptr;
        const bool sunk =
            walkedInSideways &&
            player->collision_rectangle(x - 2, y + 4, x + 2, y + 4, TILECLASS_SOLID) != nullptr;
        if (!inside && !sunk) continue;
        if (walkedUp && player->inDeadlyTiles()) continue;  // its death brings it back
        puts("the arrival lies inside solid ground: the player starts at the entry-0 marker");
        player->x = entryZeroMarkerX + 5.0f;
        player->y = entryZeroMarkerY + 5.0f;
        player->createX = static_cast<int>(player->x);
        player->createY = static_cast<int>(player->y);
        player->travel = 0;
        for (Entity* other = head; other; other = other->next)
            if (other->kind == KIND_FERRY && static_cast<obj_ferry*>(other)->occupied)
                other->instance_destroy();
    }
}

// ---------------------------------------------------------------- update

void scQuorlsRoom::debugEditing() {
    Orvex::MouseInput* mouse = Orvex::__quickyMouse;
    if (!mouse) return;
    const int mx = mouse->x();
    const int my = mouse->y();
    const short cellX = static_cast<short>(mx / 10);
    const short cellY = static_cast<short>(my / 10);

    if (mouse->isButtonDown(0) && Orvex::Quicky_Keyboard_Check(32))
        setTile(cellX, cellY, TILE_LUMP);
    if (mouse->isButtonPressed(2))
        instance_create(static_cast<float>(mx - mx % 10 + 5), static_cast<float>(my - my % 10 + 5),
                        new obj_player(this));
    if (mouse->isButtonDown(1)) setTile(cellX, cellY, TILE_EMPTY);
    if (mouse->isButtonPressed(1)) {
        Orvex::Hitbox pointer;
        pointer.x = mx;
        pointer.y = my;
        pointer.width = 1;
        pointer.height = 1;
        printf("MOUSE!");
        print_hitbox(pointer);
        printf("ENTITIES!");
        for (Entity* e = head; e; e = e->next) {
            e->hitbox.x = static_cast<int>(e->x);
            e->hitbox.y = static_cast<int>(e->y);
            print_hitbox(e->hitbox);
            if (pointer.hits(e->hitbox)) {
                printf("HIT!");
                e->instance_destroy();
            }
        }
    }
}

void scQuorlsRoom::update() {
    refileMovedInCells();
    debugEditing();

    // The dead terminal takes typed lines (Backspace included): no console
    // opens on top of it. Nor over the final speech: a console's close or
    // travel would end the room and the ending with it.
    if (Orvex::Quicky_Keyboard_CheckPressed(8) && !instance_exists(KIND_TERMINAL) &&
        !instance_exists(KIND_DEADTERMINAL) && !instance_exists(KIND_FINALSCIENCESPEECH))
        instance_create(0.0f, 0.0f, new obj_terminal(this));

    for (Entity* e : destroyedEntities) freeEntity(e);
    destroyedEntities.clear();

    if (!head) return;
    for (Entity* e = head; e;) {
        e->ev_beginstep();
        refileIfMoved(e);
        if (e->destroyed && isLinked(e)) unlinkToDestroyed(e);
        e = nextAfter(e);
    }

    if (!head) return;
    for (Entity* e = head; e;) {
        if (e->destroyed) {
            if (isLinked(e)) unlinkToDestroyed(e);
        } else {
            e->ev_step();
            refileIfMoved(e);
            if (e->destroyed && isLinked(e)) unlinkToDestroyed(e);
        }
        if (!worldActive()) return;
        e = nextAfter(e);
    }

    if (!head) return;
    for (Entity* e = head; e;) {
        e->ev_endstep();
        refileIfMoved(e);
        if (e->destroyed && isLinked(e)) unlinkToDestroyed(e);
        e = nextAfter(e);
    }

    for (Entity* e = head; e; e = e->next) e->ev_calculatethings();
}

// ---------------------------------------------------------------- render

void scQuorlsRoom::render() {
    if (!worldActive()) return;

    if (shakeTimer > 0) --shakeTimer;
    SHAKE_X = shakeOffset(shakeMagnitude);
    SHAKE_Y = shakeOffset(shakeMagnitude);
    if (shakeTimer == 0) {
        SHAKE_X = 0;
        SHAKE_Y = 0;
        shakeMagnitude = 0;
    }

    if (_GLOBAL_pause) return;

    if (instance_exists(KIND_TERMINAL)) {
        for (Entity* e = head; e; e = e->next)
            if (e->kind == KIND_TERMINAL) drawEntity(e);
        return;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    Orvex::Sprite::EndBatch();
    if (megaShader) megaShader->makeActive();

    drawTiles();

    for (Entity* e = head; e; e = e->next) {
        if (_GLOBAL_WARPING ? e->kind == KIND_PLAYER : e->visible != 0) drawEntity(e);
    }

    if (_GLOBAL_WARPING) drawWarpGrid();
}

void scQuorlsRoom::drawEntity(Entity* e) {
    drawing = e;
    e->ev_draw();
    drawing = nullptr;
}

void scQuorlsRoom::drawTiles() {
    if (_GLOBAL_DARKWORLD) {
        if (instance_exists(KIND_BLACKBLOCK)) return;
        static const int frames[7] = {3, 4, 5, 6, 7, 8, 9};
        static const int jitter[3] = {-1, 0, 1};
        for (int index = 0; index < SCREEN_CELLS; ++index) {
            const int column = index % SCREEN_COLUMNS;
            const int row = index / SCREEN_COLUMNS;
            if (!tile_in_blackout_set(tiles[row - GRID_MIN_Y][column - GRID_MIN_X])) continue;
            const int frame = frames[randomi(7)];
            const int dx = jitter[randomi(3)];
            const int dy = jitter[randomi(3)];
            draw_sprite(spr_pizzatime, frame, static_cast<float>(column * 10 + dx),
                        static_cast<float>(row * 10 + dy));
        }
        return;
    }
    if (_GLOBAL_WARPING) return;
    if (id == 74) {
        Entity* atlas = instance_nearest(0.0f, 0.0f, KIND_VANTUATLAS);
        if (atlas && static_cast<obj_VANTUatlas*>(atlas)->armed) return;
    }

    for (int y = GRID_MIN_Y; y <= GRID_MAX_Y; ++y) {
        const unsigned short* rowCells = tiles[y - GRID_MIN_Y];
        for (int x = GRID_MIN_X; x <= GRID_MAX_X; ++x) {
            const unsigned short tile = rowCells[x - GRID_MIN_X];
            if (tile == TILE_EMPTY) continue;
            draw_tile(tile, static_cast<float>(x * 10), static_cast<float>(y * 10));
        }
    }
}

void scQuorlsRoom::drawWarpGrid() {
    const bool gl2 = Orvex::OpenGL2();
    for (int index = 0; index < SCREEN_CELLS; ++index) {
        const unsigned char v = warpGrid[index];
        if (!v) continue;
        const float px = static_cast<float>(index % SCREEN_COLUMNS * 10);
        const float py = static_cast<float>(index / SCREEN_COLUMNS * 10);
        if (!gl2) {
            int element = -1;
            switch (v) {
                case 16: element = 4; break;
                case 8: element = 3; break;
                case 4: element = 2; break;
                case 2: element = 1; break;
                case 1: element = 0; break;
                default: break;
            }
            if (element < 0) continue;
            Orvex::Sprite* sprite = spr_glitchportal_GL1[element];
            if (!sprite) continue;
            sprite->setActiveSubimage(static_cast<int>(randomi(8)));
            drawAt(sprite, px, py);
            continue;
        }
        Orvex::Sprite* sprite = spr_glitchportal;
        if (!sprite) continue;
        sprite->setActiveSubimage(static_cast<int>(randomi(8)));
        sprite->setPosition(px, py);
        if (v & 16) sprite->setAlpha(0.9f);
        if (v & 8) sprite->setAlpha(0.7f);
        if (v & 4) sprite->setAlpha(0.5f);
        if (v & 2) sprite->setAlpha(0.2f);
        if (v & 1) sprite->setAlpha(0.1f);
        sprite->draw();
    }
}
