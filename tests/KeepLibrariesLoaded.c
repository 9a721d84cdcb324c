// Linked into the sanitizer builds only. Were the graphics driver unloaded at the end, the memory that its
// globals hold would look leaked, and by a library whose name is no longer known.
int dlclose(void* library) {
    (void)library;
    return 0;
}
