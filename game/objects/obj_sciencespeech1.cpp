// obj_sciencespeech1: scientist 1's speech (ScientistSpeech).
#include "obj_sciencespeech1.h"

obj_sciencespeech1::obj_sciencespeech1(scQuorlsRoom* room) : ScientistSpeech(room) {}
