// Server replies: the events centre's list of events and the slot machine's offers and awards.

#include "events/server/EventsReply.h"
#include "fuzz/Fuzzing.h"
#include "rewards/slots/Solts.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzzing::textOf(data, size);
    EventsReply::parse(body);
    Solts::parseJSON(body);
    return 0;
}
