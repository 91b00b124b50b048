// obj_sciencespeech3: scientist 3's speech (ScientistSpeech).
#include "obj_sciencespeech3.h"

obj_sciencespeech3::obj_sciencespeech3(scQuorlsRoom* room) : ScientistSpeech(room) {}
