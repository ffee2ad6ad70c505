#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "engine/net/Jobs.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Canvas.h"

namespace {

/// While it is lower than the most, a request for this many bytes or more is refused, on any thread.
std::atomic<std::size_t> refusedFrom = std::numeric_limits<std::size_t>::max();

/// Memory runs short, for large blocks, for as long as it lives.
class ShortOfMemory {
public:
    explicit ShortOfMemory(std::size_t largest) { refusedFrom = largest; }
    ~ShortOfMemory() { refusedFrom = std::numeric_limits<std::size_t>::max(); }
    ShortOfMemory(const ShortOfMemory&) = delete;
    ShortOfMemory& operator=(const ShortOfMemory&) = delete;
};

constexpr std::size_t kLargeBlock = std::size_t{1} << 20;
constexpr int kLargeSide = 600;  ///< Its pixels take more than a large block.

class PicturesShortOfMemory : public StageTest {
protected:
    PicturesShortOfMemory() {
        const drive::Picture picture{
            {kLargeSide, kLargeSide},
            std::vector(kLargeSide * kLargeSide, drive::Picture::Rgba{9, 9, 9, 255})};
        EXPECT_TRUE(picture.savePng(large));
    }

    const TempFolder folder;
    const std::string large = folder / "large.png";
};

TEST_F(PicturesShortOfMemory, APictureThatCannotBeHadIsOneThatFailedToLoadOnAWorkerAsHere) {
    {
        const ShortOfMemory shortage(kLargeBlock);
        const textures::Preloaded ahead({large});
        awaitJobs();
        step();
        EXPECT_EQ(ahead.readyCount(), 0);
        EXPECT_EQ(textures::load(large), nullptr);
    }
    EXPECT_NE(textures::load(large), nullptr) << "a failure for want of memory is not kept";
}

TEST_F(PicturesShortOfMemory, AJobThatFailsIsAppliedAllTheSame) {
    bool applied = false;
    runJob([](std::stop_token) { throw std::bad_alloc(); }, [&] { applied = true; });
    awaitJobs();
    step();
    EXPECT_TRUE(applied);
}

}  // namespace

void* operator new(std::size_t size) {
    if (size >= refusedFrom) throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
