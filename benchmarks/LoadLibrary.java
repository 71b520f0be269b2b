/** Prints how many milliseconds it takes a new virtual machine to load the library named on the command line. */
public final class LoadLibrary {
  private LoadLibrary() {}

  public static void main(String[] arguments) {
    long start = System.nanoTime();
    System.load(arguments[0]);
    System.out.println((System.nanoTime() - start) / 1e6);
  }
}
