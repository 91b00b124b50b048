// Object factory: turns an object kind of a room file into a new object of
// the class its row of the registry (ObjectKindTable.h) names, for the room's
// loading; the row also says what is skipped (kind 35, made only by the
// instant shot) and which lines print first. Every other kind builds nothing.
// The includes: one class header a row (a row without one fails to build).
#include "ObjectFactory.h"

#include <cstdio>

#include "ObjectKinds.h"

#include "obj_mine.h"
#include "obj_BLACKBLOCK.h"
#include "obj_pizzablock.h"
#include "obj_VANTUBLACKBLOCK.h"
#include "obj_colorscreen.h"
#include "obj_colorscreen2.h"
#include "obj_pizzascreen.h"
#include "obj_glitchportal.h"
#include "obj_glitchwave.h"
#include "obj_ghostwave.h"
#include "obj_ghosttrace.h"
#include "obj_NOISEBLOCK.h"
#include "obj_WHITEBLOCK.h"
#include "obj_pizzatrail.h"
#include "obj_PIZZAEND.h"
#include "obj_PIZZAA.h"
#include "obj_Q.h"
#include "obj_U.h"
#include "obj_O.h"
#include "obj_R.h"
#include "obj_L.h"
#include "obj_S.h"
#include "obj_K.h"
#include "obj_pizzaprize.h"
#include "obj_pizzaMarker.h"
#include "obj_boatMarker.h"
#include "obj_markerGrid.h"
#include "obj_houseGrid.h"
#include "obj_laflower.h"
#include "obj_yeahflower.h"
#include "obj_glitchwarp.h"
#include "obj_hookshot.h"
#include "obj_ropelength.h"
#include "obj_instantshot.h"
#include "obj_instantrope.h"
#include "obj_magicropelength.h"
#include "obj_bigexplosion.h"
#include "obj_smallexplosion.h"
#include "obj_magic.h"
#include "obj_ghost.h"
#include "obj_ferry1.h"
#include "obj_ferry2.h"
#include "obj_ferry.h"
#include "obj_shinyferry1.h"
#include "obj_shinyferry.h"
#include "obj_laserL.h"
#include "obj_laserR.h"
#include "obj_laserbit.h"
#include "obj_letter.h"
#include "obj_player1.h"
#include "obj_player2.h"
#include "obj_player3.h"
#include "obj_player4.h"
#include "obj_player5.h"
#include "obj_computer.h"
#include "obj_terminal.h"
#include "obj_DEADTERMINAL.h"
#include "obj_telephone.h"
#include "obj_telephoneagain.h"
#include "obj_telephonecall.h"
#include "obj_VANTUcall.h"
#include "obj_VANTUatlas.h"
#include "obj_wordgate.h"
#include "obj_spacegate.h"
#include "obj_door.h"
#include "obj_housedoor.h"
#include "obj_secretdoor.h"
#include "obj_dimensiondoor.h"
#include "obj_scientist1.h"
#include "obj_scientist2.h"
#include "obj_scientist3.h"
#include "obj_scientist4.h"
#include "obj_scientistK.h"
#include "obj_ENDSCIENTIST.h"
#include "obj_sciencespeech.h"
#include "obj_sciencespeech1.h"
#include "obj_sciencespeech2.h"
#include "obj_sciencespeech3.h"
#include "obj_sciencespeech4.h"
#include "obj_pizzaspeech.h"
#include "obj_finalsciencespeech.h"
#include "obj_scully.h"
#include "obj_feedme.h"
#include "obj_whatilike.h"
#include "obj_pizza.h"
#include "obj_pizzaBackground.h"
#include "obj_pastSelfBit.h"
#include "obj_uploadSelfBit.h"
#include "obj_uploadingBit.h"
#include "obj_ghostBit.h"
#include "obj_ghostBlast.h"
#include "obj_pastSelf.h"
#include "obj_uploadSelf.h"
#include "obj_player.h"

namespace {

template <class Class>
Entity* build(ObjectMade made, scQuorlsRoom* room) {
    if (made.how == ObjectMade::NotBuilt) return nullptr;
    if (made.line) puts(made.line);
    return new Class(room);
}

}  // namespace

Entity* createObjectOfKind(unsigned short kind, scQuorlsRoom* room) {
    using namespace object_kind_columns;
    switch (kind) {
#define QUORLS_KIND_CASE(name, number, cls, editor, made, ...) \
    case number:                                                \
        return build<cls>(made, room);
        QUORLS_OBJECT_KINDS(QUORLS_KIND_CASE)
#undef QUORLS_KIND_CASE
        default: return nullptr;
    }
}
