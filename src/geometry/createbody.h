// The BODY command: a body of revolution as a stack of rings, one per station from the nose to
// the base, written as one network, and on request a second network that closes the base.
#pragma once

namespace gridloftutilities {

// Builds the body that the geometry parameters describe and appends its networks.
void createbody();

}  // namespace gridloftutilities
