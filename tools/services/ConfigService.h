#pragma once
// GET <any prefix>RouletteSettings/config_120.bytes -> the bytes of the configuration file
// given on the command line (the enciphered configuration; read at each request so a test may
// replace it). 404 for other data versions, or when no file was given or it cannot be read.
#include <string>

#include "ServiceHost.h"

namespace services {

void RegisterConfigService(ServiceHost& host, const std::string& configFile);

}  // namespace services
