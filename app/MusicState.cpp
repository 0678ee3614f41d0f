/*
 * One file-local int backs both functions; setMusicState stores any value unchanged.
 */
#include "app/MusicState.h"

namespace {
int musicState = 1;
}

int getMusicState() { return musicState; }
void setMusicState(int state) { musicState = state; }
