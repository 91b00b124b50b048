// The exit check: carries out the screen-edge exit table's cells for a
// player beyond an edge. Depends on the table, Game, room_restart, the game
// globals and the second colour screen. It keeps no state: a
// player left beyond an edge repeats the stores and the cell every step.
#include <cstdio>

#include "Entity.h"
#include "ExitTable.h"
#include "GameControl.h"
#include "GameGlobals.h"
#include "RoomNavigation.h"
#include "RoomScene.h"
#include "obj_colorscreen2.h"

namespace {

void storeCrossing(const Entity* player) {
    _GLOBAL_x = static_cast<int>(player->x);
    _GLOBAL_y = static_cast<int>(player->y);
}

void carryOut(ExitEdge edge, Entity* player) {
    const ExitCell* cell = exit_table_cell(edge, room, _GLOBAL_MODEOFTRAVEL);
    if (!cell || !game) return;
    switch (cell->action) {
        case ExitAction::Goto:
            game->nextRoom = cell->room;
            game->entryPosition = cell->value;
            break;
        case ExitAction::FerryGoto:
            game->nextRoom = cell->room;
            game->entryPosition =
                player->instance_exists(KIND_SHINYFERRY) ? ENTRY_AT_START_MARKER : cell->value;
            break;
        case ExitAction::Restart:
            room_restart();
            game->entryPosition = cell->value;
            break;
        case ExitAction::SetX: player->x = cell->value; break;
        case ExitAction::SetY: player->y = cell->value; break;
        case ExitAction::ColorScreen2:
            if (!player->instance_exists(KIND_COLORSCREEN2))
                instance_create(0.0f, 0.0f, new obj_colorscreen2(player->ownerRoom));
            break;
        case ExitAction::Nothing:
        case ExitAction::Unused: break;
    }
}

}  // namespace

void VornsCrazyOutsideOfRoomCode(Entity* player) {
    if (player->x > 320.0f && !_GLOBAL_WARPING) {
        storeCrossing(player);
        _GLOBAL_LEFT = false;
        _GLOBAL_UP = false;
        _GLOBAL_DOWN = false;
        carryOut(EXIT_RIGHT, player);
    }
    if (player->x < 0.0f && !_GLOBAL_WARPING) {
        storeCrossing(player);
        _GLOBAL_LEFT = true;
        _GLOBAL_UP = false;
        _GLOBAL_DOWN = false;
        carryOut(EXIT_LEFT, player);
    }
    if (player->y < 0.0f && !_GLOBAL_WARPING) {
        storeCrossing(player);
        _GLOBAL_UP = true;
        _GLOBAL_DOWN = false;
        carryOut(EXIT_TOP, player);
        printf("End of going up.\n\t_POSITION = %i\n\t_MODEOFTRAVEL = %s\n",
               game ? game->entryPosition : 0, _GLOBAL_MODEOFTRAVEL.c_str());
    }
    if (player->y > 480.0f && !_GLOBAL_WARPING) {
        storeCrossing(player);
        _GLOBAL_UP = false;
        _GLOBAL_DOWN = true;
        carryOut(EXIT_BOTTOM, player);
    }
}
