// Scenarios of moves the other scenarios never made (ScenariosSeen.cpp):
// - the tools launched facing left; a fall into an escalator;
// - a glitch portal met while a hook reels the player up;
// - a boat falling through the air under the player;
// - a telephone answered on a ringing frame;
// - the glitch warps of the rooms no other scenario warps from;
// - a scientist watched through four phases of its song;
// - a walk on after leaving the dark world;
// - room 17's last flash, which leads into room 18;
// - a ghost letting go in the air; a magic rider caught by a ghost;
// - the past self and the upload drawn facing left;
// - room 17's hum swelling again from room 18's fade;
// - the ghost-loop rooms' bursts heard.
// Their lines are in Scenarios.cpp's table.
#pragma once

#include "harness/Harness.h"

namespace traces::seen {

void toolsFacingLeft(harness::Harness& h);
void fallIntoAnEscalator(harness::Harness& h);
void portalWhileReeling(harness::Harness& h);
void boatFallingUnderThePlayer(harness::Harness& h);
void phoneAnsweredMidRing(harness::Harness& h);
void glitchWarpsElsewhere(harness::Harness& h);
void scientistSingsOn(harness::Harness& h);
void outOfTheDarkWorldAndOn(harness::Harness& h);
void lastFlashIntoRoom18(harness::Harness& h);
void ghostLetsGoInTheAir(harness::Harness& h);
void mirroredSelves(harness::Harness& h);
void humSwellsFromRoom18sFade(harness::Harness& h);
void ghostBurstsInEveryLoopRoom(harness::Harness& h);
void ghostCatchesAMagicRider(harness::Harness& h);

}  // namespace traces::seen
