// The scenarios of the story and the world (ScenariosStory.cpp): the
// telephone and its call, the ghosts, the word singers, the shiny boat to
// the world's end, the instant shot; the shiny boat taking an arrival from
// room 17, a call hurried at a line's last letter. Their lines are in
// Scenarios.cpp's table.
#pragma once

#include <string>

#include "harness/Harness.h"

namespace traces::story {

void telephoneCall(harness::Harness& h);
void ghosts(harness::Harness& h);
void singers(harness::Harness& h);
void shinyBoatToTheEnd(harness::Harness& h);
void instantShot(harness::Harness& h);
void shinyBoatTakesTheArrival(harness::Harness& h);
void callHurriedAtItsLastLetter(harness::Harness& h);

// The readme.ini files they start from.
std::string singersHeard();
std::string everyPizzaFound();

}  // namespace traces::story
