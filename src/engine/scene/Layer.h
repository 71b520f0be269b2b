#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A rectangle filled with one colour, as large as the screen until it is given a size. It is placed by its lower-left
// corner and scales about its centre.
class Layer : public Node {
 public:
  explicit Layer(Color fill = {0, 0, 0, 0});

  void setFill(Color fill);  // colour and opacity at once

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, Color tint) const override;
};

}  // namespace engine
