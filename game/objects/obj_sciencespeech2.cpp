// obj_sciencespeech2: scientist 2's speech (ScientistSpeech).
#include "obj_sciencespeech2.h"

obj_sciencespeech2::obj_sciencespeech2(scQuorlsRoom* room) : ScientistSpeech(room) {}
