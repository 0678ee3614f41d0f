#pragma once
// The music switch: 1 = background music on, 0 = off. It lives as long as the
// process and is never stored, so every cold start begins with music on.

int getMusicState();
void setMusicState(int state);
