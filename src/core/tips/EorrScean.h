// The error scene: a notice of maintenance or of a failure, and a button back to the sign-in.
#pragma once

namespace gh {

class Node;

void BuildErrorScene(Node& scene);

}  // namespace gh
