#pragma once
// Draws the scenes: the active scene, then the persistent one, each tree in child order (later siblings on
// top). Masks clip their subtrees, CanvasGroups multiply their alpha in; the letterbox bars stay black.
// The calls go to a draw list, which the app sends to SDL.
struct SDL_Renderer;

namespace engine {

class DrawList;
class Node;

class Renderer {
 public:
  static void DrawScenes(SDL_Renderer* renderer, DrawList& list);
  static void DrawTree(SDL_Renderer* renderer, DrawList& list, Node* root);
  // A texture's content changed where the draw list cannot see it (a text drawn anew into a texture that
  // may reuse the old one's address): the next frame is drawn even if its calls look the same.
  static void MarkContentChanged();
  static bool TakeContentChanged();
};

}  // namespace engine
