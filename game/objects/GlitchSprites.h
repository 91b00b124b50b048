// The glitch sprite pick shared by the haunting's objects: one of the eight
// random atlas cuts made at start-up, chosen by the shared generator.
#pragma once

namespace Orvex {
class Sprite;
}

Orvex::Sprite* random_glitch_sprite();
