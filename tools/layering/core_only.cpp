// Links every object of the game core with Qt Core and nothing else: the build fails if the
// core uses anything from the windows or the sound library. It does nothing when run.
int main() {
    return 0;
}
