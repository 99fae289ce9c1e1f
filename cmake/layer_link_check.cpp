// The program each layer is linked into, whole, beside only the layers below it (CMakeLists.txt):
// it is never run; it exists so that a call into a higher layer fails to link.
int main() {
  return 0;
}
