// The converter's command line: the bytes are the arguments, separated by zero bytes;
// a request that is read is then carried out on its own bytes as input, as the set it
// names and as each screen it adds.
#include "convert/CommandLine.h"
#include "convert/Conversion.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    const Result<convert::Request> request = convert::ParseCommandLine(args);
    if (request && (request->What == convert::Action::Convert || request->What == convert::Action::List)) {
        const std::vector<std::vector<std::uint8_t>> addedScreens(request->AddedScreens.size(),
                                                                  std::vector<std::uint8_t>(data, data + size));
        convert::Convert(*request, std::span(data, size), std::span(data, size), addedScreens);
    }
    return 0;
}
