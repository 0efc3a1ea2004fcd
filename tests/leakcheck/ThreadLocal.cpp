// A library with a block of thread-local storage of its own, which the C library allocates on the block's first use
// in a thread when the library was opened after the start.
thread_local char block[40];

extern "C" char* Block() {
    return block;
}
