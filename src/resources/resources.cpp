// Anchor for the picture resources library (the pictures themselves are added by CMake).
