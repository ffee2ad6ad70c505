#pragma once

namespace engine::settings {

/// Holds every `flush` back until it goes, so that changes which belong together, such as a prize and the
/// mark that it was paid, are stored together or not at all. Batches may nest.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace engine::settings
