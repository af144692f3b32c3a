// Linked with the whole of pelto_rules and nothing above it (tests/CMakeLists.txt):
// building it is the check, running it does nothing.
int main() { return 0; }
