// The service stand-ins add their sources here as they are written.
namespace sdk {

const char* SdkName() { return "desktop"; }

} // namespace sdk
