// Opens the library named on the command line and first uses its thread-local block when the next allocation of the
// block's size begins 16 bytes past a page: where the address sanitizer, guessing at the C library's version, reads
// a header before the block that is not there and hands the leak check a range at a wild address. The test preset
// turns that guess off; without it the leak check at exit dies of SIGSEGV, as drivers with such blocks made it do
// now and then.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t BlockSize = 40, PageSize = 4096, Header = 16;
constexpr int MostAllocations = 100000;
// Held to the end, so that the leak check finds them.
void* volatile held[MostAllocations];

}  // namespace

int main(int argc, char** argv) {
    void* library = argc == 2 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    if (!library) {
        std::fprintf(stderr, "usage: %s LIBRARY (%s)\n", argv[0], dlerror());
        return 2;
    }
    const auto block = reinterpret_cast<char* (*)()>(dlsym(library, "Block"));
    std::uintptr_t last = 0;
    for (int count = 0;; ++count) {
        if (count == MostAllocations) {
            std::fprintf(stderr, "no allocation of %zu bytes came just before a page\n", BlockSize);
            return 2;
        }
        const auto at = reinterpret_cast<std::uintptr_t>(held[count] = std::malloc(BlockSize));
        const std::uintptr_t stride = at - last;
        last = at;
        if (count > 1 && stride < PageSize && (at + stride) % PageSize == Header) break;
    }
    const std::size_t offset = reinterpret_cast<std::uintptr_t>(block()) % PageSize;
    std::printf("the block begins %zu bytes past a page\n", offset);
    // Anywhere else, the sanitizer's guess was never put to the test.
    return offset == Header ? 0 : 3;
}
