// The way from the operating system into the world, as the launcher's INIT
// and TRAVEL take it (VANTUAPP_QUORLS.cpp): hands the frame to the world at
// room `room`, at the entry its first entry or a travel gives. Apart from
// the launcher's class, so that what only enters the world does not compile
// with every edit of the app base.
#pragma once

// False when there is no world to enter (no Game: the standalone operating
// system); nothing changes then.
bool gotoroom(unsigned int room);
