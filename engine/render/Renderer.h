#pragma once
// Draws the scenes: the active scene, then the persistent one, each tree in child order (later siblings on
// top). Masks clip their subtrees, CanvasGroups multiply their alpha in; the letterbox bars stay black.
struct SDL_Renderer;

namespace engine {

class Node;

class Renderer {
 public:
  static void DrawScenes(SDL_Renderer* renderer);
  static void DrawTree(SDL_Renderer* renderer, Node* root);
};

}  // namespace engine
