#pragma once
#include <SDL.h>

// SDL's software renderer, or an OpenGL one that a CPU rasterizer stands behind (machines without a GPU).
bool DrawsOnTheCpu(SDL_Renderer* renderer);
