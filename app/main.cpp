// Placeholder entry point until the engine's application loop lands.
int main() { return 0; }
