// The game library needs one translation unit of its own before its subsystems add theirs.
namespace Vexa {

const char* GameName() {
    return "Vexa";
}

} // namespace Vexa
