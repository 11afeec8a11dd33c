// A library for the loader tests: one export and a counter of how often it was loaded.
extern "C" __attribute__((visibility("default"))) int VoTestAnswer() { return 42; }
