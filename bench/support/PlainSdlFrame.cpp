// The reference of the start-up benchmark: a plain SDL program that opens a
// 480 x 640 window the way the program's SDL backend does (hidden window,
// renderer, RGB565 streaming texture) and presents one black frame.
#include <SDL.h>

#include <cstdint>
#include <vector>

int main() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Plain", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 480, 640,
                                        SDL_WINDOW_HIDDEN);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, 480, 640);
  if (texture == nullptr) return 1;
  std::vector<uint16_t> pixels(480 * 640);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 480 * static_cast<int>(sizeof(uint16_t)));
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
