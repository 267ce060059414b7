// The test program reads P38_TEST_DATA and the temporary folder from the environment, as the
// desktop test programs do; emscripten's getenv sees only its own ENV unless it is filled.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () { Object.assign(ENV, process.env); });
